// Where the window's controls sit, how large its client area and font are
// and how its text lines up on the screen, at the DPI Wine reports (96, or
// 144 in a prefix of its own) and after a DPI change.
//   geometry_test [--dpi=N]   N: the DPI the prefix must report (96)
#include "client_capture.h"
#include "form_helpers.h"

#include <commctrl.h>
#include <objbase.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {


Rect RectOf(std::u16string_view name, unsigned dpi) { return LayoutFor(dpi)[ControlIndex(name)]; }

TEST(LayoutTest, ScalesEveryEdgeAt144Dpi) {
  // Halves round up, as MulDiv rounds them.
  EXPECT_EQ(RectOf(u"Label11", 144), (Rect{432, 158, 32, 20}));
  EXPECT_EQ(RectOf(u"Edit15", 144), (Rect{480, 516, 290, 32}));
  EXPECT_EQ(RectOf(u"Label6", 144), (Rect{3, 480, 41, 20}));
  EXPECT_EQ(RectOf(u"ComboBox1", 144), (Rect{12, 60, 218, 32}));
}

// How high a base caption is at a DPI: as far below its field's line of
// text as its top is above it. The line starts 3 px below the field's top
// (2 of frame, 1 of gap) at either DPI and, in the font Wine gives, is 12 px
// high at 96 DPI and 19 at 144; Label11 sits 1 px (at 144 DPI 2 px) lower
// than its field.
struct CaptionHeights {
  unsigned dpi;
  int height;
  int label11;
};
constexpr CaptionHeights kCaptionHeights[] = {{96, 18, 16}, {144, 25, 21}};

// Every control where the layout puts it at Dpi: captions may be wider
// than their box, to the right, where their text needs it, and a base
// caption higher, down to its field's line.
void ExpectLaidOutFor(HWND form, unsigned dpi) {
  const auto heights = std::find_if(std::begin(kCaptionHeights), std::end(kCaptionHeights),
                                    [dpi](const CaptionHeights& row) { return row.dpi == dpi; });
  ASSERT_NE(heights, std::end(kCaptionHeights)) << dpi;
  const std::array<Rect, kControlCount> rects = LayoutFor(dpi);
  for (std::size_t i = 0; i < kControlCount; ++i) {
    const ControlEntry& entry = kControls[i];
    HWND control = Control(form, entry.name);
    const Rect shown = ClientRect(control);
    if (entry.kind == ControlKind::Caption || entry.kind == ControlKind::Text) {
      EXPECT_EQ(Text(control), ToWide(CaptionOf(entry))) << std::string(entry.name.begin(), entry.name.end());
    }
    const Rect& wanted = rects[i];
    const bool baseCaption = entry.kind == ControlKind::Caption && entry.field >= 0;
    const int height = !baseCaption ? wanted.height : entry.name == u"Label11" ? heights->label11 : heights->height;
    EXPECT_EQ(shown.x, wanted.x) << std::string(entry.name.begin(), entry.name.end());
    EXPECT_EQ(shown.y, wanted.y) << std::string(entry.name.begin(), entry.name.end());
    EXPECT_EQ(shown.height, height) << std::string(entry.name.begin(), entry.name.end());
    if (entry.kind == ControlKind::Caption || entry.kind == ControlKind::Text) {
      EXPECT_GE(shown.width, wanted.width) << std::string(entry.name.begin(), entry.name.end());
    } else {
      EXPECT_EQ(shown.width, wanted.width) << std::string(entry.name.begin(), entry.name.end());
    }
  }
}

LONG FontHeight(HWND control) {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
  return font.lfHeight;
}

TEST_F(FormTest, IsLaidOutForTheScreensDpi) {
  ASSERT_EQ(SystemDpiOf(form_), ExpectedDpi());
  ExpectLaidOutFor(form_, ExpectedDpi());
  EXPECT_EQ(ClientSize(form_).cx, ScaleForDpi(242, ExpectedDpi()));
  EXPECT_EQ(ClientSize(form_).cy, ScaleForDpi(367, ExpectedDpi()));
  EXPECT_EQ(FontHeight(Get(L"Edit1")), ScaleForDpi(-11, ExpectedDpi()));
  Press(VK_F3);
  EXPECT_EQ(ClientSize(form_).cx, ScaleForDpi(536, ExpectedDpi()));
}

// Each shown base caption reads on the same line as the digits in its
// field, within a pixel; returns how many were compared.
int ExpectCaptionsOnTheirFieldsLine(HWND form) {
  const ClientCapture capture(form);
  int checked = 0;
  for (std::size_t i = 0; i < kControlCount; ++i) {
    const ControlEntry& entry = kControls[i];
    if (!IsBaseCaption(entry)) continue;
    HWND caption = GetDlgItem(form, ControlId(i));
    if (!IsWindowVisible(caption)) continue;
    HWND field = GetDlgItem(form, FieldId(static_cast<std::size_t>(entry.field)));
    // The field's frame is left out: only its text is dark inside it.
    Rect inside = ClientRect(field);
    inside = {inside.x + 3, inside.y + 3, inside.width - 6, inside.height - 6};
    const int fieldInk = capture.LowestInkRow(inside);
    const int captionInk = capture.LowestInkRow(ClientRect(caption));
    const std::string name(entry.name.begin(), entry.name.end());
    EXPECT_GE(fieldInk, 0) << name;
    EXPECT_GE(captionInk, 0) << name;
    EXPECT_LE(std::abs(fieldInk - captionInk), 1) << name << ": caption " << captionInk << ", field " << fieldInk;
    ++checked;
  }
  return checked;
}

TEST_F(FormTest, PutsEachCaptionOnItsFieldsLine) {
  // "1" in every field: flat at the foot, as the captions' glyphs are.
  Type(L"1");
  EXPECT_EQ(ExpectCaptionsOnTheirFieldsLine(form_), 4);
  Press(VK_F3);
  EXPECT_EQ(ExpectCaptionsOnTheirFieldsLine(form_), 15);
}

// The read-only result fields show their digits on white, as the input
// does, not on the grey that Windows gives a read-only edit.
TEST_F(FormTest, PaintsTheResultFieldsWhiteLikeTheInput) {
  const ClientCapture capture(form_);
  // Inside the frame, right of the text.
  const auto background = [&](std::wstring_view name) {
    const Rect rect = ClientRect(Get(name));
    return capture.At(rect.x + rect.width - 6, rect.y + rect.height / 2);
  };
  EXPECT_EQ(background(L"LabeledEdit1"), 0xffffffu);
  for (const std::wstring_view field : {L"Edit16", L"Edit17", L"Edit18", L"Edit19"}) {
    EXPECT_EQ(background(field), 0xffffffu) << std::string(field.begin(), field.end());
  }
}

// The base list opens to all fifteen bases at once, with no scroll bar.
TEST_F(FormTest, OpenBaseListShowsEveryBase) {
  HWND list = Get(L"ComboBox1");
  SendMessageW(list, CB_SHOWDROPDOWN, TRUE, 0);
  Pump(form_);
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetComboBoxInfo(list, &info));
  RECT client{};
  GetClientRect(info.hwndList, &client);
  const auto itemHeight = static_cast<int>(SendMessageW(info.hwndList, LB_GETITEMHEIGHT, 0, 0));
  EXPECT_TRUE(IsWindowVisible(info.hwndList));
  EXPECT_GE(client.bottom, 15 * itemHeight);
  EXPECT_FALSE(GetWindowLongW(info.hwndList, GWL_STYLE) & WS_VSCROLL);
  SendMessageW(list, CB_SHOWDROPDOWN, FALSE, 0);
  Pump(form_);
}

// The controls the narrow view hides are made once the window, first
// painted, waits for input. The wide view asked for before that (a key
// pressed while the window appears) has every one in its place and in the
// table's order, which Tab follows, as a window made at once has them; so
// has the narrow view again.
TEST(StartTest, WideViewBeforeTheWindowIsIdleHasEveryControlInPlaceAndOrder) {
  HWND form = CreateForm1(GetModuleHandleW(nullptr));
  ASSERT_NE(form, nullptr);
  ShowWindow(form, SW_SHOW);
  UpdateWindow(form);
  SendMessageW(form, WM_COMMAND, MAKEWPARAM(CommandId(Command::AllSystems), 0), 0);
  EXPECT_EQ(ClientSize(form).cx, ScaleForDpi(536, ExpectedDpi()));
  SendMessageW(form, WM_COMMAND, MAKEWPARAM(CommandId(Command::MainSystems), 0), 0);
  ExpectLaidOutFor(form, ExpectedDpi());
  HWND previous = nullptr;
  for (const ControlEntry& entry : kControls) {
    HWND control = Control(form, entry.name);
    ASSERT_NE(control, nullptr) << std::string(entry.name.begin(), entry.name.end());
    EXPECT_EQ(GetWindow(control, GW_HWNDPREV), previous) << std::string(entry.name.begin(), entry.name.end());
    previous = control;
  }
  EXPECT_FALSE(MakeWhatWaitedForThePaint(form));
  DestroyWindow(form);
  Pump(form);
}

// Windows sends WM_DPICHANGED when the window moves to a screen of another
// DPI; the window takes the suggested place and rescales itself.
TEST_F(FormTest, FollowsADpiChange) {
  const unsigned to = ExpectedDpi() == 96 ? 144 : 96;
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
  Type(L"1");
  EXPECT_EQ(ExpectCaptionsOnTheirFieldsLine(form_), 4);
}

}  // namespace

