#include "ipinput.h"

#include "ipv4.h"
#include "lines.h"
#include "texts.h"

#include <algorithm>
#include <bit>

namespace codes {

namespace {

struct Stop {
  Fault fault;
};

[[noreturn]] void Fail(std::u16string what, std::size_t at) { throw Stop{{std::move(what), at}}; }

bool IsDecimalDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool IsCyrillicLetter(char16_t c) { return (c >= u'А' && c <= u'я') || c == u'ё' || c == u'Ё'; }

char16_t Lower(char16_t c) {
  if (c >= u'А' && c <= u'Я') return static_cast<char16_t>(c + 32);
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 32);
  return c;
}

bool IsWordLetter(char16_t c) { return IsAsciiLetter(c) || IsCyrillicLetter(c); }

class Reader {
 public:
  explicit Reader(std::u16string_view text) : text_(text) {}

  IpRequest Read() {
    IpRequest request;
    at_ = SkipSpaces(text_, 0);
    if (Word() == texts::kCodesIpNodesWord || Clause()) {
      request.facts.push_back(Fact());
      while (Skip() < text_.size()) {
        if (text_[at_] != u';') Unexpected();
        const std::size_t semicolon = at_++;
        if (Skip() >= text_.size()) Fail(Cat({texts::kCalcAfterBefore, u";", texts::kCodesIpNoFact}), semicolon + 1);
        request.facts.push_back(Fact());
      }
      return request;
    }
    request.address = Address();
    Skip();
    if (at_ < text_.size() && text_[at_] == u'/') {
      const std::size_t slash = at_++;
      Skip();
      if (at_ < text_.size() && IsDecimalDigit(text_[at_]) && LooksLikeAddress()) {
        ReadMask(request);
      } else {
        request.prefix = Prefix(slash);
      }
    } else if (at_ < text_.size() && IsDecimalDigit(text_[at_])) {
      ReadMask(request);
    }
    if (Skip() < text_.size()) Unexpected();
    return request;
  }

 private:
  std::size_t Skip() {
    at_ = SkipSpaces(text_, at_);
    return at_;
  }

  // The word at the reading place, lower-case.
  std::u16string Word() const {
    std::u16string word;
    for (std::size_t i = at_; i < text_.size() && IsWordLetter(text_[i]); ++i) word += Lower(text_[i]);
    return word;
  }

  // Whether the input is facts: a word of a fact follows the first address.
  bool Clause() {
    const std::size_t start = at_;
    std::size_t i = start;
    while (i < text_.size() && (IsDecimalDigit(text_[i]) || text_[i] == u'.')) ++i;
    i = SkipSpaces(text_, i);
    std::u16string word;
    for (; i < text_.size() && IsWordLetter(text_[i]); ++i) word += Lower(text_[i]);
    return word == texts::kCodesIpInWord || word == texts::kCodesIpAndWord;
  }

  bool LooksLikeAddress() const {
    std::size_t i = at_;
    while (i < text_.size() && IsDecimalDigit(text_[i])) ++i;
    return i < text_.size() && text_[i] == u'.';
  }

  IpFact Fact() {
    IpFact fact;
    const std::u16string word = Word();
    if (word == texts::kCodesIpNodesWord) {
      const std::size_t wordAt = at_;
      at_ += word.size();
      Skip();
      if (at_ >= text_.size() || !IsDecimalDigit(text_[at_])) {
        Fail(Cat({texts::kCalcAfterBefore, text_.substr(wordAt, word.size()), texts::kCalcNumberMissing}), at_);
      }
      fact.kind = IpFactKind::Nodes;
      while (at_ < text_.size() && IsDecimalDigit(text_[at_])) {
        // Saturated far above the 2^32 addresses there are.
        fact.nodes = std::min<std::uint64_t>(fact.nodes * 10 + (text_[at_++] - u'0'), std::uint64_t{1} << 40);
      }
      return fact;
    }
    if (!IsDecimalDigit(text_[at_])) Unexpected();
    fact.a = Address();
    Skip();
    const std::size_t wordAt = at_;
    const std::u16string link = Word();
    if (link != texts::kCodesIpInWord && link != texts::kCodesIpAndWord) {
      if (at_ >= text_.size() || text_[at_] == u';') {
        Fail(Cat({texts::kCalcAfterBefore, text_.substr(fact.a.at, fact.a.end - fact.a.at), texts::kCodesIpNoLink}),
             at_);
      }
      Unexpected();
    }
    fact.kind = link == texts::kCodesIpInWord ? IpFactKind::InNetwork : IpFactKind::SameNetwork;
    at_ += link.size();
    Skip();
    if (at_ >= text_.size() || !IsDecimalDigit(text_[at_])) {
      Fail(Cat({texts::kCalcAfterBefore, text_.substr(wordAt, link.size()), texts::kCodesIpNoAddress}), at_);
    }
    fact.b = Address();
    return fact;
  }

  // Four bytes between dots at the reading place.
  IpAddress Address() {
    IpAddress address;
    address.at = at_;
    unsigned bytes = 0;
    while (true) {
      if (at_ >= text_.size() || !IsDecimalDigit(text_[at_])) {
        Fail(Cat({texts::kCalcAfterBefore, u".", texts::kCodesIpNoByte}), at_);
      }
      const std::size_t byteAt = at_;
      unsigned value = 0;
      while (at_ < text_.size() && IsDecimalDigit(text_[at_])) value = std::min(value * 10 + (text_[at_++] - u'0'), 1000u);
      if (value > 255) {
        Fail(Cat({texts::kCodesIpByteBefore, text_.substr(byteAt, at_ - byteAt), texts::kCodesIpByteAfter}), byteAt);
      }
      if (bytes == 4) Fail(std::u16string(texts::kCodesIpTooManyBytes), address.at);
      address.value = address.value << 8 | value;
      ++bytes;
      if (at_ >= text_.size() || text_[at_] != u'.') break;
      ++at_;
    }
    if (bytes < 4) {
      Fail(Cat({texts::kCodesIpFewBytesBefore, Decimal(bytes), texts::kCodesIpFewBytes[bytes - 1]}), address.at);
    }
    address.end = at_;
    return address;
  }

  void ReadMask(IpRequest& request) {
    const IpAddress mask = Address();
    const auto prefix = PrefixOf(mask.value);
    if (!prefix) {
      // The byte that holds the first one after a zero.
      const unsigned run = static_cast<unsigned>(std::countl_one(mask.value));
      const std::uint32_t rest = mask.value & ~PrefixMask(run);
      const unsigned bit = static_cast<unsigned>(std::countl_zero(rest));
      std::size_t byteAt = mask.at;
      for (unsigned dots = 0; dots < bit / 8; ++byteAt) {
        if (text_[byteAt] == u'.') ++dots;
      }
      std::size_t byteEnd = byteAt;
      while (byteEnd < text_.size() && IsDecimalDigit(text_[byteEnd])) ++byteEnd;
      Fail(Cat({texts::kCodesIpMaskBefore, text_.substr(mask.at, mask.end - mask.at), texts::kCodesIpMaskMiddle,
                text_.substr(byteAt, byteEnd - byteAt), texts::kCodesIpMaskAfter}),
           byteAt);
    }
    request.prefix = *prefix;
    request.maskWritten = true;
  }

  unsigned Prefix(std::size_t slash) {
    if (at_ >= text_.size() || !IsDecimalDigit(text_[at_])) {
      Fail(Cat({texts::kCalcAfterBefore, u"/", texts::kCodesIpNoPrefix}), slash + 1);
    }
    const std::size_t prefixAt = at_;
    unsigned value = 0;
    while (at_ < text_.size() && IsDecimalDigit(text_[at_])) value = std::min(value * 10 + (text_[at_++] - u'0'), 1000u);
    if (value > 32) {
      Fail(Cat({texts::kCodesIpPrefixBefore, text_.substr(prefixAt, at_ - prefixAt), texts::kCodesIpPrefixAfter}),
           prefixAt);
    }
    return value;
  }

  // What stands at the reading place belongs to nothing.
  [[noreturn]] void Unexpected() const {
    if (IsWordLetter(text_[at_])) {
      std::size_t end = at_;
      while (end < text_.size() && IsWordLetter(text_[end])) ++end;
      Fail(Cat({texts::kCodesIpWordBefore, text_.substr(at_, end - at_), texts::kCodesIpWordAfter}), at_);
    }
    throw Stop{UnknownCharacter(text_, at_)};
  }

  std::u16string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

std::variant<IpRequest, Fault> ReadIpInput(std::u16string_view input) {
  try {
    return Reader(input).Read();
  } catch (const Stop& stop) {
    return stop.fault;
  }
}

}  // namespace codes
