// Tests of the warning's colour: the WCAG contrast it is measured by, and
// the one rule both editions draw the warning line with, in light, dark and
// high-contrast themes.
#include "colours.h"
#include "core_helpers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A failing row is named by its case.
template <class Case>
  requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

constexpr Rgb kWhite{0xff, 0xff, 0xff};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kYellow{0xff, 0xff, 0x00};

TEST(ContrastTest, FollowsTheWcagFormula) {
  EXPECT_DOUBLE_EQ(ContrastRatio({0, 0, 0}, {0xff, 0xff, 0xff}), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio({0x77, 0x77, 0x77}, {0x77, 0x77, 0x77}), 1.0);
  // #767676 on white is the lightest grey that passes AA: 4.54:1.
  EXPECT_NEAR(ContrastRatio({0x76, 0x76, 0x76}, {0xff, 0xff, 0xff}), 4.54, 0.01);
  // The form's red on Qt's default light window, #efefef: 7.1:1.
  EXPECT_NEAR(ContrastRatio(kWarningRed, {0xef, 0xef, 0xef}), 7.1, 0.05);
}

struct Background {
  std::string name;
  Rgb colour;
};

class WarningRedTest : public testing::TestWithParam<Background> {};

// Whatever the background, where no high contrast is reported the warning
// reads at 4.5:1 or better and is still a red, whatever the theme's text.
TEST_P(WarningRedTest, IsARedReadableOnTheBackground) {
  const Rgb background = GetParam().colour;
  for (const Rgb themeText : {kBlack, kWhite}) {
    const Rgb warning = WarningColour(background, themeText, false);
    EXPECT_GE(ContrastRatio(warning, background), 4.5);
    EXPECT_GT(warning.red, warning.green);
    EXPECT_EQ(warning.green, warning.blue);
  }
}

INSTANTIATE_TEST_SUITE_P(Themes, WarningRedTest,
                         testing::Values(Background{"QtLight", {0xef, 0xef, 0xef}},
                                         Background{"WindowsButtonFace", {0xf0, 0xf0, 0xf0}},
                                         Background{"White", {0xff, 0xff, 0xff}},
                                         Background{"AdwaitaDark", {0x35, 0x35, 0x35}},
                                         Background{"Qt6ctDarker", {0x42, 0x42, 0x42}},
                                         Background{"Black", {0, 0, 0}},
                                         Background{"MidGrey", {0x80, 0x80, 0x80}},
                                         Background{"DarkRed", {0x60, 0x00, 0x00}}),
                         CaseName<Background>);

TEST(WarningRedTest, KeepsTheFormsRedWhereItReads) {
  EXPECT_EQ(WarningColour({0xef, 0xef, 0xef}, kBlack, false), kWarningRed);
  EXPECT_EQ(WarningColour({0xff, 0xff, 0xff}, kBlack, false), kWarningRed);
}

// The one rule, as each edition meets it, on what the themes give (Qt's
// light palette, Adwaita dark, High Contrast Black, a light high-contrast
// scheme); the reds worked out by hand with the WCAG formula, on the way
// from the form's red towards white (the red channel first, then green and
// blue together).
struct RuleCase {
  std::string name;
  Rgb background;
  Rgb themeText;
  bool highContrast;
  Rgb warning;
};

class WarningColourTest : public testing::TestWithParam<RuleCase> {};

TEST_P(WarningColourTest, FollowsTheOneRule) {
  const RuleCase& c = GetParam();
  const Rgb warning = WarningColour(c.background, c.themeText, c.highContrast);
  EXPECT_EQ(warning, c.warning) << int{warning.red} << ',' << int{warning.green} << ',' << int{warning.blue};
}

INSTANTIATE_TEST_SUITE_P(
    Themes, WarningColourTest,
    testing::Values(
        // The form's own red, 7.1:1 on #efefef.
        RuleCase{"LightThemeKeepsTheFormsRed", {0xef, 0xef, 0xef}, kBlack, false, kWarningRed},
        // #a40000 reads 1.5:1 on Adwaita's #353535 and #ff0000 3.1:1: the
        // first red towards white that reads 4.55:1 is #ff7070.
        RuleCase{"DarkThemeWithLightTextGetsALighterRed", {0x35, 0x35, 0x35}, kWhite, false, {0xff, 0x70, 0x70}},
        RuleCase{"HighContrastTakesTheThemesText", {0, 0, 0}, kYellow, true, kYellow},
        RuleCase{"LightHighContrastTakesTheThemesText", {0xff, 0xff, 0xff}, kBlack, true, kBlack},
        // Black not reported as high contrast is a dark theme like any
        // other: a red, not its white text; #ec0000 is the first red
        // channel that reads 4.55:1 on black.
        RuleCase{"DarkBackgroundNotReportedAsHighContrastStaysRed", {0, 0, 0}, kWhite, false, {0xec, 0, 0}}),
    CaseName<RuleCase>);

}  // namespace
