#include "noresult.h"

#include "texts.h"

namespace {

std::optional<std::u16string> Refused(std::u16string_view command, std::u16string_view noResult) {
  if (noResult.empty()) return std::nullopt;
  return std::u16string(command) + std::u16string(noResult);
}

}  // namespace

std::u16string MistakeReason(std::u16string_view lead, std::u16string_view mistake) {
  std::u16string reason(lead);
  reason += u' ';
  reason += mistake;
  // A mistake's line stands alone without a full stop; here a sentence
  // follows it in the same message.
  if (!reason.ends_with(u'.')) reason += u'.';
  return reason;
}

std::optional<std::u16string> NothingToSave(std::u16string_view noResult) {
  return Refused(texts::kNothingToSave, noResult);
}

std::optional<std::u16string> NothingToPrint(std::u16string_view noResult) {
  return Refused(texts::kNothingToPrint, noResult);
}
