// Where the owned windows open, on the screens schools have: frames at 96
// DPI as Windows draws them (the main window 258 by 426 narrow and 552 by
// 426 wide at 193,108; the steps 556 by 406, no smaller than 256 by 199; the
// calculations and the codes 536 by 439, no smaller than 274 by 259), scaled
// for 144 DPI, and in logical pixels for Qt's scale factor 2.
#include "placement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using placement::MovedAside;
using placement::Opened;
using placement::OwnedWindow;
using placement::Size;

struct Screen {
  std::string name;
  Rect work;     // the screen less its taskbar
  double scale;  // of every size and of the main window's place
  int owned;     // how many owned windows open, in the order steps, calculations, codes
  bool apart;    // whether no owned window may cover another
};

int Scaled(int v, double scale) { return static_cast<int>(v * scale + 0.5); }

Rect MainFrame(bool wide, double s) { return {Scaled(193, s), Scaled(108, s), Scaled(wide ? 552 : 258, s), Scaled(426, s)}; }

std::vector<OwnedWindow> OpenAll(const Screen& screen) {
  const double s = screen.scale;
  const Size preferred[] = {{Scaled(556, s), Scaled(406, s)}, {Scaled(536, s), Scaled(439, s)},
                            {Scaled(536, s), Scaled(439, s)}};
  const Size minimum[] = {{Scaled(256, s), Scaled(199, s)}, {Scaled(274, s), Scaled(259, s)},
                          {Scaled(274, s), Scaled(259, s)}};
  std::vector<OwnedWindow> open;
  for (int i = 0; i < screen.owned; ++i) {
    const std::vector<Rect> frames = Opened(screen.work, MainFrame(false, s), open, preferred[i], minimum[i]);
    EXPECT_EQ(frames.size(), open.size() + 1);
    for (std::size_t j = 0; j < open.size(); ++j) open[j].frame = frames[j];
    open.push_back({frames.back(), preferred[i], minimum[i]});
  }
  return open;
}

void ExpectPlaced(const std::vector<Rect>& frames, const Rect& main, const Screen& screen, const char* when) {
  for (std::size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE(testing::Message() << when << ", owned window " << i);
    EXPECT_TRUE(Inside(frames[i], screen.work));
    EXPECT_FALSE(Overlap(frames[i], main));
    if (!screen.apart) continue;
    for (std::size_t j = i + 1; j < frames.size(); ++j) EXPECT_FALSE(Overlap(frames[i], frames[j])) << "and " << j;
  }
}

class PlacementScreens : public testing::TestWithParam<Screen> {};

TEST_P(PlacementScreens, EveryOwnedWindowOpensOffTheMainOneAndStaysOffItInTheWideView) {
  const Screen& screen = GetParam();
  std::vector<OwnedWindow> open = OpenAll(screen);
  std::vector<Rect> frames;
  for (const OwnedWindow& w : open) frames.push_back(w.frame);
  ExpectPlaced(frames, MainFrame(false, screen.scale), screen, "narrow view");
  // F3 widens the main window under them.
  const Rect wide = MainFrame(true, screen.scale);
  const std::vector<Rect> moved = MovedAside(screen.work, wide, open);
  ASSERT_EQ(moved.size(), open.size());
  ExpectPlaced(moved, wide, screen, "wide view");
  for (std::size_t i = 0; i < moved.size(); ++i) {
    EXPECT_GE(moved[i].width, open[i].minimum.width);
    EXPECT_GE(moved[i].height, open[i].minimum.height);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PlacementScreens,
    testing::Values(
        // Too narrow for all three beside the wide view: they may cover each other.
        Screen{"S1024x768ThreeWindows", {0, 0, 1024, 728}, 1.0, 3, false},
        Screen{"S1024x768TwoWindows", {0, 0, 1024, 728}, 1.0, 2, false},
        Screen{"S1366x768ThreeWindows", {0, 0, 1366, 728}, 1.0, 3, true},
        Screen{"S1366x768TwoWindows", {0, 0, 1366, 728}, 1.0, 2, true},
        Screen{"S1920x1080At144DpiThreeWindows", {0, 0, 1920, 1020}, 1.5, 3, true},
        Screen{"S1920x1080At144DpiTwoWindows", {0, 0, 1920, 1020}, 1.5, 2, true},
        // Qt's scale factor 2 on 2560 by 1440: 1280 by 720 logical pixels.
        Screen{"S2560x1440AtScale2ThreeWindows", {0, 0, 1280, 700}, 1.0, 3, true},
        Screen{"S1920x1080ThreeWindows", {0, 0, 1920, 1040}, 1.0, 3, true}),
    [](const auto& row) { return row.param.name; });

TEST(PlacementTest, OnALargeScreenEachOwnedWindowOpensBesideTheMainOneOrBelowIt) {
  const Rect work{0, 0, 1920, 1040};
  const Rect main{193, 108, 258, 426};
  std::vector<OwnedWindow> open;
  // The steps to the right of the main window, level with its top.
  std::vector<Rect> frames = Opened(work, main, open, {556, 406}, {256, 199});
  EXPECT_EQ(frames, (std::vector<Rect>{{451, 108, 556, 406}}));
  open.push_back({frames[0], {556, 406}, {256, 199}});
  // The calculations beside the steps: the left of the main window is too narrow.
  frames = Opened(work, main, open, {536, 439}, {274, 259});
  EXPECT_EQ(frames, (std::vector<Rect>{{451, 108, 556, 406}, {1007, 108, 536, 439}}));
  open.push_back({frames[1], {536, 439}, {274, 259}});
  // The codes below the main window, where nothing beside is free.
  frames = Opened(work, main, open, {536, 439}, {274, 259});
  EXPECT_EQ(frames.back(), (Rect{193, 534, 536, 439}));
  open.push_back({frames[2], {536, 439}, {274, 259}});
  // F3: only the steps, now under the main window, move: below the calculations.
  EXPECT_EQ(MovedAside(work, {193, 108, 552, 426}, open),
            (std::vector<Rect>{{1007, 547, 556, 406}, {1007, 108, 536, 439}, {193, 534, 536, 439}}));
}

TEST(PlacementTest, AWindowThatFitsNowhereBesideTakesTheFreeAreaAtASmallerSize) {
  // 1024 by 768 with the wide view: only the 279 pixels to its right are free.
  const Rect frames = Opened({0, 0, 1024, 728}, {193, 108, 552, 426}, {}, {556, 406}, {256, 199}).back();
  EXPECT_EQ(frames, (Rect{745, 108, 279, 406}));
}

TEST(PlacementTest, NothingMovesWhereTheMainWindowCoversNoOwnedWindow) {
  const std::vector<OwnedWindow> open{{{451, 108, 556, 406}, {556, 406}, {256, 199}}};
  EXPECT_EQ(MovedAside({0, 0, 1920, 1040}, {100, 108, 258, 426}, open), (std::vector<Rect>{{451, 108, 556, 406}}));
}

TEST(PlacementTest, ANewOwnedWindowOnAnotherScreenStaysOnThatScreen) {
  const Rect frame = Opened({1920, 0, 1920, 1040}, {3500, 50, 258, 426}, {}, {556, 406}, {256, 199}).back();
  // No room to the right of the main window: to its left, level with it.
  EXPECT_EQ(frame, (Rect{2944, 50, 556, 406}));
}

struct WorkAreaCase {
  std::string name;
  Rect window;
  Rect work;
  Rect expected;
};

class OnWorkAreaTest : public testing::TestWithParam<WorkAreaCase> {};

TEST_P(OnWorkAreaTest, TheMainWindowLiesWhollyOnTheWorkArea) {
  EXPECT_EQ(placement::OnWorkArea(GetParam().window, GetParam().work), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, OnWorkAreaTest,
    testing::Values(WorkAreaCase{"StaysWhereItFits", {193, 108, 258, 426}, {0, 0, 1024, 728}, {193, 108, 258, 426}},
                    // Qt's scale factor 2 on 1366 by 768: 683 by 364 logical pixels above the taskbar.
                    WorkAreaCase{"UpAndSmallerAtScale2On1366x768", {193, 108, 258, 426}, {0, 0, 683, 364},
                                 {193, 0, 258, 364}},
                    WorkAreaCase{"BackFromPastTheRightEdge", {900, 108, 552, 426}, {0, 0, 1024, 728},
                                 {472, 108, 552, 426}},
                    WorkAreaCase{"BelowATaskbarAtTheTop", {193, 10, 258, 426}, {0, 40, 1024, 728},
                                 {193, 40, 258, 426}}),
    [](const auto& row) { return row.param.name; });

}  // namespace
