// Where the main window and every window it owns stand on the screens
// schools have, as the user sees them after pressing the keys: every owned
// window opened by its key, then the wide view (F3), then the main window
// moved over one of them, by the program and by a drag. None covers the
// main window or passes the edge of the work area; where the screen has
// room, none covers another. Run on an X display of the screen's size.
//   --dpi=N                     the DPI the prefix must report
//   RADIXON_APART=1             the screen has room for every window apart
//   RADIXON_SCREENSHOT=FILE.bmp where to keep a picture of the whole screen
//                               in the wide view
#include "client_capture.h"
#include "owned_window_helpers.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool Apart() {
  const char* apart = std::getenv("RADIXON_APART");
  return apart != nullptr && std::string(apart) == "1";
}

class PlacementWindowTest : public OwnedWindowTest {
 protected:
  // The main window where the form puts it, as FormTest makes it.
  void SetUp() override { FormTest::SetUp(); }

  std::vector<HWND> Shown() const {
    std::vector<HWND> shown;
    for (const OwnedForm* form : kOwnedForms) {
      HWND window = Owned(ToWide(form->name));
      if (window != nullptr && IsWindowVisible(window)) shown.push_back(window);
    }
    return shown;
  }

  // The key of Form's menu item, pressed in the main window.
  void Open(const OwnedForm& form) {
    Activate();
    Press(VK_F1 + static_cast<UINT>(ShortcutOf(form).functionKey) - 1);
    HWND window = Owned(ToWide(form.name));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(IsWindowVisible(window));
  }

  void ExpectPlaced(const char* when) const {
    SCOPED_TRACE(when);
    const Rect work = WorkAreaOf(form_);
    const Rect main = WindowRectOf(form_);
    const std::vector<HWND> shown = Shown();
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const Rect frame = WindowRectOf(shown[i]);
      SCOPED_TRACE(testing::Message() << Utf8(Text(shown[i])) << " at " << testing::PrintToString(frame));
      EXPECT_TRUE(Inside(frame, work)) << "the work area is " << testing::PrintToString(work);
      EXPECT_FALSE(Overlap(frame, main)) << "the main window is at " << testing::PrintToString(main);
      MINMAXINFO limits{};
      SendMessageW(shown[i], WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
      EXPECT_GE(frame.width, limits.ptMinTrackSize.x);
      EXPECT_GE(frame.height, limits.ptMinTrackSize.y);
      for (std::size_t j = i + 1; Apart() && j < shown.size(); ++j) {
        EXPECT_FALSE(Overlap(frame, WindowRectOf(shown[j])))
            << Utf8(Text(shown[j])) << " at " << testing::PrintToString(WindowRectOf(shown[j]));
      }
    }
  }

  // Where the main window covers the first owned window, on the work area.
  POINT OverTheFirst() const {
    const Rect first = WindowRectOf(Shown().front());
    const Rect work = WorkAreaOf(form_);
    const Rect main = WindowRectOf(form_);
    const POINT over{std::clamp(first.x, work.x, work.x + work.width - main.width),
                     std::clamp(first.y, work.y, work.y + work.height - main.height)};
    EXPECT_TRUE(Overlap({over.x, over.y, main.width, main.height}, first));
    return over;
  }

  void MoveMain(POINT to) {
    SetWindowPos(form_, nullptr, to.x, to.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Pump(form_);
  }
};

// Where the form puts it, at the screen's DPI, where the work area holds it
// there; moved onto the work area where it would pass an edge.
TEST_F(PlacementWindowTest, TheMainWindowOpensOnTheWorkArea) {
  const Rect work = WorkAreaOf(form_);
  const Rect main = WindowRectOf(form_);
  EXPECT_TRUE(Inside(main, work)) << testing::PrintToString(main);
  const Rect atTheFormsPlace{ScaleForDpi(kFormLeft, ExpectedDpi()), ScaleForDpi(kFormTop, ExpectedDpi()), main.width,
                             main.height};
  if (Inside(atTheFormsPlace, work)) {
    EXPECT_EQ(main, atTheFormsPlace);
  }
  Press(VK_F3);
  EXPECT_TRUE(Inside(WindowRectOf(form_), work)) << testing::PrintToString(WindowRectOf(form_));
}

TEST_F(PlacementWindowTest, EveryOwnedWindowStandsOffTheMainOneInBothViews) {
  // A number for the windows to show.
  SetFocus(Get(L"LabeledEdit1"));
  for (const char digit : {'2', '5', '5'}) Press(static_cast<UINT>(digit));
  ASSERT_EQ(Text(Get(L"LabeledEdit1")), L"255");
  for (const OwnedForm* form : kOwnedForms) {
    Open(*form);
    ExpectPlaced(Utf8(ToWide(form->title)).c_str());
  }
  ASSERT_EQ(Shown().size(), std::size(kOwnedForms));
  Activate();
  Press(VK_F3);
  EXPECT_EQ(ClientSize(form_).cx, ScaleForDpi(LayoutOf(ViewMode::AllSystems).clientWidth, ExpectedDpi()));
  ExpectPlaced("the wide view");
  if (const char* file = std::getenv("RADIXON_SCREENSHOT")) {
    EXPECT_TRUE(ClientCapture(GetDesktopWindow()).SaveBmp(file));
  }

  // Moved over the first of them by the program: it moves aside at once.
  Activate();
  Press(VK_F2);
  MoveMain(OverTheFirst());
  ExpectPlaced("the main window moved");

  // Dragged over it: it stays until the main window is let go.
  HWND first = Shown().front();
  const POINT over = OverTheFirst();
  const Rect before = WindowRectOf(first);
  SendMessageW(form_, WM_ENTERSIZEMOVE, 0, 0);
  MoveMain(over);
  EXPECT_EQ(WindowRectOf(first), before);
  SendMessageW(form_, WM_EXITSIZEMOVE, 0, 0);
  Pump(form_);
  ExpectPlaced("the main window let go");
  EXPECT_EQ(Shown().size(), std::size(kOwnedForms));
}

}  // namespace
