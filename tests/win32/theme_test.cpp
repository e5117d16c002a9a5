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
#include "owned_window_helpers.h"
#include "steps.h"
#include "stepswindow.h"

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

// The indices and exponents of the steps, drawn smaller than the text: as
// readable as it, measured on the pixels of their digits.
class StepsThemeTest : public OwnedWindowTest {};

TEST_F(StepsThemeTest, IndicesAndExponentsOfTheStepsAreReadable) {
  ChooseBase(16);
  SetWindowTextW(Get(L"LabeledEdit1"), L"1a");
  Pump(form_);
  Press(VK_F7);
  HWND steps = Owned(kStepsClassName);
  ASSERT_NE(steps, nullptr);
  HWND text = OwnedControl(steps, kStepsControls, StepsControlId(0), u"RichEdit1");
  ASSERT_NE(text, nullptr);
  const std::wstring shown = RichText(text);
  const Rgb background = RgbOf(GetSysColor(COLOR_WINDOW));
  const ClientCapture capture(steps);
  if (const std::string file = Environment("RADIXON_SCREENSHOT"); !file.empty()) {
    EXPECT_TRUE(capture.SaveBmp(file.substr(0, file.size() - 4) + "-steps.bmp"));
  }
  const auto position = [&](std::size_t character) {
    POINTL point{};
    SendMessageW(text, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&point), static_cast<LPARAM>(character));
    return point;
  };
  // Every line is as high as the first, a heading's bold no higher.
  const int lineHeight =
      static_cast<int>(position(static_cast<std::size_t>(SendMessageW(text, EM_LINEINDEX, 1, 0))).y - position(0).y);
  ASSERT_GT(lineHeight, 0);
  // The box of Length characters from At, its line's height, in the steps
  // window's pixels.
  const auto box = [&](std::size_t at, std::size_t length) {
    const POINTL first = position(at);
    POINT corner{first.x, first.y};
    MapWindowPoints(text, steps, &corner, 1);
    return Rect{corner.x, corner.y, static_cast<int>(position(at + length).x - first.x), lineHeight};
  };
  // Every index and exponent, found where the core's lines put it: the
  // least readable of them, by the darkest pixel of its digits.
  double index = 21.0;
  double exponent = 21.0;
  std::size_t at = 0;
  for (const DrawnLine& line : DrawnLines(SolutionSteps(u"1a", 16, 2))) {
    for (const StepRun& run : line.runs) {
      if (run.kind == RunKind::Index || run.kind == RunKind::Exponent) {
        const Rect where = box(at, run.text.size());
        ASSERT_GT(where.width, 0);
        double& worst = run.kind == RunKind::Index ? index : exponent;
        worst = std::min(worst, InkContrast(capture, where, background));
      }
      at += run.text.size();
    }
    ++at;  // the line end, one CR
  }
  ASSERT_EQ(at, shown.size() + 1);
  std::printf("least readable index %.2f:1, exponent %.2f:1\n", index, exponent);
  EXPECT_GE(index, kMinimumTextContrast);
  EXPECT_GE(exponent, kMinimumTextContrast);
}

}  // namespace
