// The window's texts readable in the colour scheme of the prefix: Wine's
// light default, or High Contrast Black set in the user's Colors: every
// caption, the input, the result fields and the warning line at 4.5:1 or
// better against what they are drawn on, measured on the colours the window
// gives each control and on the pixels drawn.
//   RADIXON_THEME=light|dark     what the scheme's window colour must be
//   RADIXON_SCREENSHOT=FILE.bmp  where to keep a picture of the window
#include "client_capture.h"
#include "colours.h"
#include "form_helpers.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

Rgb RgbOf(COLORREF colour) { return {GetRValue(colour), GetGValue(colour), GetBValue(colour)}; }

Rgb RgbOfPixel(std::uint32_t pixel) {
  return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
          static_cast<std::uint8_t>(pixel)};
}

struct Colours {
  Rgb text;
  Rgb background;
};

// The colours the window gives Control to draw its text with, as a control
// asks its parent before it paints.
Colours ColoursOf(HWND form, HWND control, bool edit) {
  HDC dc = CreateCompatibleDC(nullptr);
  SendMessageW(form, edit ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
               reinterpret_cast<LPARAM>(control));
  const Colours colours{RgbOf(GetTextColor(dc)), RgbOf(GetBkColor(dc))};
  DeleteDC(dc);
  return colours;
}

// The highest contrast of any pixel inside Rect with Background: where a
// glyph's stem is drawn in its full colour.
double InkContrast(const ClientCapture& capture, const Rect& rect, Rgb background) {
  double best = 1.0;
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    for (int x = rect.x; x < rect.x + rect.width; ++x) {
      best = std::max(best, ContrastRatio(RgbOfPixel(capture.At(x, y)), background));
    }
  }
  return best;
}

class ThemeTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    // "g" is no digit of base 10: the warning line shows.
    SetWindowTextW(Get(L"LabeledEdit1"), L"1g");
    Pump(form_);
    ASSERT_TRUE(IsWindowVisible(Get(L"Label22")));
  }
};

TEST_F(ThemeTest, SchemeIsTheOneAskedFor) {
  EXPECT_EQ(IsLight(RgbOf(GetSysColor(COLOR_BTNFACE))) ? "light" : "dark", Environment("RADIXON_THEME"));
}

TEST_F(ThemeTest, EveryTextIsReadable) {
  const ClientCapture capture(form_);
  if (const std::string file = Environment("RADIXON_SCREENSHOT"); !file.empty()) {
    EXPECT_TRUE(capture.SaveBmp(file));
  }
  for (const wchar_t* name : {L"Label22", L"Label1", L"LabeledEdit1Label", L"Label2", L"Label3", L"Label6",
                              L"LabeledEdit1", L"Edit16", L"Edit19"}) {
    HWND control = Get(name);
    const bool input = std::wstring_view(name) == L"LabeledEdit1";
    const Colours colours = ColoursOf(form_, control, input);
    const double given = ContrastRatio(colours.text, colours.background);
    const Rect box = ClientRect(control);
    const double drawn = InkContrast(capture, {box.x + 3, box.y + 3, box.width - 6, box.height - 6}, colours.background);
    std::printf("%ls: #%02x%02x%02x on #%02x%02x%02x, %.2f:1 (drawn %.2f:1)\n", name, colours.text.red,
                colours.text.green, colours.text.blue, colours.background.red, colours.background.green,
                colours.background.blue, given, drawn);
    EXPECT_GE(given, kMinimumTextContrast) << std::string(name, name + std::wcslen(name));
    EXPECT_GE(drawn, kMinimumTextContrast) << std::string(name, name + std::wcslen(name));
  }
}

}  // namespace
