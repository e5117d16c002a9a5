// Where the window's controls sit and how large its client area and font
// are, at the DPI Wine reports (96, or 144 in a prefix of its own) and after
// a DPI change.
//   geometry_test [--dpi=N]   N: the DPI the prefix must report (96)
#include "form_helpers.h"

#include <commctrl.h>
#include <objbase.h>

#include <cstdlib>
#include <cstring>

namespace {

unsigned expectedDpi = 96;

Rect RectOf(std::wstring_view name, unsigned dpi) { return LayoutFor(dpi)[ControlIndex(name)]; }

TEST(LayoutTest, KeepsTheFormsCoordinatesAt96Dpi) {
  EXPECT_EQ(RectOf(L"Label1", 96), (Rect{8, 24, 98, 13}));
  EXPECT_EQ(RectOf(L"ComboBox1", 96), (Rect{8, 40, 145, 21}));
  EXPECT_EQ(RectOf(L"LabeledEdit1Label", 96), (Rect{8, 96, 77, 13}));
  EXPECT_EQ(RectOf(L"LabeledEdit1", 96), (Rect{8, 112, 145, 21}));
  EXPECT_EQ(RectOf(L"Label22", 96), (Rect{8, 140, 225, 45}));
  EXPECT_EQ(RectOf(L"Label2", 96), (Rect{8, 192, 159, 13}));
  EXPECT_EQ(RectOf(L"Label3", 96), (Rect{8, 224, 21, 13}));
  EXPECT_EQ(RectOf(L"Label6", 96), (Rect{2, 320, 27, 13}));
  EXPECT_EQ(RectOf(L"Edit19", 96), (Rect{40, 320, 193, 21}));
  EXPECT_EQ(RectOf(L"Label7", 96), (Rect{288, 8, 21, 13}));
  EXPECT_EQ(RectOf(L"Label11", 96), (Rect{288, 105, 21, 13}));
  EXPECT_EQ(RectOf(L"Label15", 96), (Rect{282, 200, 27, 13}));
  EXPECT_EQ(RectOf(L"Edit1", 96), (Rect{320, 8, 193, 21}));
  EXPECT_EQ(RectOf(L"Edit5", 96), (Rect{320, 104, 193, 21}));
  EXPECT_EQ(RectOf(L"Edit15", 96), (Rect{320, 344, 193, 21}));
}

TEST(LayoutTest, ScalesEveryEdgeAt144Dpi) {
  // Halves round up, as MulDiv rounds them.
  EXPECT_EQ(RectOf(L"Label11", 144), (Rect{432, 158, 32, 20}));
  EXPECT_EQ(RectOf(L"Edit15", 144), (Rect{480, 516, 290, 32}));
  EXPECT_EQ(RectOf(L"Label6", 144), (Rect{3, 480, 41, 20}));
  EXPECT_EQ(RectOf(L"ComboBox1", 144), (Rect{12, 60, 218, 32}));
}

TEST(LayoutTest, CreatesEachCaptionRightBeforeItsField) {
  const auto before = [](std::wstring_view field) { return kControls[ControlIndex(field) - 1].name; };
  EXPECT_EQ(before(L"LabeledEdit1"), L"LabeledEdit1Label");
  EXPECT_EQ(before(L"ComboBox1"), L"Label1");
  EXPECT_EQ(before(L"Edit1"), L"Label7");
  EXPECT_EQ(before(L"Edit15"), L"Label21");
  EXPECT_EQ(before(L"Edit16"), L"Label3");
  EXPECT_EQ(before(L"Edit19"), L"Label6");
}

// Every control where the layout puts it at Dpi: captions may be wider
// than their box, to the right, where their text needs it.
void ExpectLaidOutFor(HWND form, unsigned dpi) {
  const std::array<Rect, kControlCount> rects = LayoutFor(dpi);
  for (std::size_t i = 0; i < kControlCount; ++i) {
    const ControlSpec& spec = kControls[i];
    const Rect shown = ClientRect(Control(form, spec.name));
    const Rect& wanted = rects[i];
    EXPECT_EQ(shown.x, wanted.x) << std::string(spec.name.begin(), spec.name.end());
    EXPECT_EQ(shown.y, wanted.y) << std::string(spec.name.begin(), spec.name.end());
    EXPECT_EQ(shown.height, wanted.height) << std::string(spec.name.begin(), spec.name.end());
    if (spec.kind == ControlKind::Caption || spec.kind == ControlKind::Text) {
      EXPECT_GE(shown.width, wanted.width) << std::string(spec.name.begin(), spec.name.end());
    } else {
      EXPECT_EQ(shown.width, wanted.width) << std::string(spec.name.begin(), spec.name.end());
    }
  }
}

LONG FontHeight(HWND control) {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
  return font.lfHeight;
}

TEST_F(FormTest, IsLaidOutForTheScreensDpi) {
  ASSERT_EQ(GetDpiForWindow(form_), expectedDpi);
  ExpectLaidOutFor(form_, expectedDpi);
  EXPECT_EQ(ClientSize(form_).cx, ScaleForDpi(242, expectedDpi));
  EXPECT_EQ(ClientSize(form_).cy, ScaleForDpi(367, expectedDpi));
  EXPECT_EQ(FontHeight(Get(L"Edit1")), ScaleForDpi(-11, expectedDpi));
  Press(VK_F3);
  EXPECT_EQ(ClientSize(form_).cx, ScaleForDpi(536, expectedDpi));
}

// Windows sends WM_DPICHANGED when the window moves to a screen of another
// DPI; the window takes the suggested place and rescales itself.
TEST_F(FormTest, FollowsADpiChange) {
  const unsigned to = expectedDpi == 96 ? 144 : 96;
  RECT suggested{300, 200, 300 + 400, 200 + 600};
  SendMessageW(form_, WM_DPICHANGED, MAKEWPARAM(to, to), reinterpret_cast<LPARAM>(&suggested));
  Pump(form_);
  ExpectLaidOutFor(form_, to);
  RECT outer{};
  GetWindowRect(form_, &outer);
  EXPECT_EQ(outer.left, 300);
  EXPECT_EQ(outer.top, 200);
  EXPECT_EQ(ClientSize(form_).cx, ScaleForDpi(242, to));
  EXPECT_EQ(ClientSize(form_).cy, ScaleForDpi(367, to));
  EXPECT_EQ(FontHeight(Get(L"LabeledEdit1")), ScaleForDpi(-11, to));
  EXPECT_EQ(FontHeight(Get(L"Label22")), ScaleForDpi(-11, to));
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--dpi=", 6) == 0) expectedDpi = static_cast<unsigned>(std::atoi(argv[i] + 6));
  }
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  return RUN_ALL_TESTS();
}
