#include "singlelinepaste.h"

#include "form.h"
#include "wintext.h"

#include <commctrl.h>

#include <string>

namespace {

std::u16string KeptOnOneLine(std::u16string_view text) { return SingleLine(text); }

LRESULT CALLBACK SingleLinePasteProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                     DWORD_PTR rule) {
  if (message == WM_NCDESTROY) RemoveWindowSubclass(edit, SingleLinePasteProc, 0);
  if (message != WM_PASTE || (GetWindowLongW(edit, GWL_STYLE) & ES_READONLY)) {
    return DefSubclassProc(edit, message, wParam, lParam);
  }
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(edit)) return 0;
  std::wstring text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = ToWide(reinterpret_cast<PasteRule>(rule)(ToU16(chars)));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
  return 0;
}

}  // namespace

void KeepPastesOnOneLine(HWND edit, PasteRule rule) {
  SetWindowSubclass(edit, SingleLinePasteProc, 0, reinterpret_cast<DWORD_PTR>(rule != nullptr ? rule : KeptOnOneLine));
}
