#include "warningline.h"

#include "accessibility.h"
#include "colours.h"
#include "formcontrols.h"
#include "windowsrelease.h"
#include "wintext.h"

#include <string>

void ShowWarningLine(HWND warning, std::u16string_view text, bool& marked) {
  const std::wstring shown = ToWide(text);
  if (shown == TextOf(warning)) return;
  if (!shown.empty() && !marked) marked = MarkLiveRegion(warning);
  SetWindowTextW(warning, shown.c_str());
  ShowWindow(warning, shown.empty() ? SW_HIDE : SW_SHOWNA);
  AnnounceLiveRegionChange(warning);
}

namespace {

Rgb RgbOf(COLORREF colour) { return {GetRValue(colour), GetGValue(colour), GetBValue(colour)}; }

}  // namespace

HBRUSH PaintWarningLine(HDC dc) {
  HIGHCONTRASTW contrast{sizeof contrast, 0, nullptr};
  const bool high = SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
                    (contrast.dwFlags & HCF_HIGHCONTRASTON);
  const Rgb colour = WarningColour(RgbOf(GetSysColor(COLOR_BTNFACE)), RgbOf(GetSysColor(COLOR_BTNTEXT)), high);
  SetTextColor(dc, RGB(colour.red, colour.green, colour.blue));
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  return GetSysColorBrush(COLOR_BTNFACE);
}
