// The warning line's colour, chosen against the window's background so that
// it stays readable in light, dark and high-contrast themes. Everything
// else in the window takes the system's colours as they are.
#pragma once

#include <cstdint>

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// The dark red of the form, kept wherever it is readable.
inline constexpr Rgb kWarningRed{0xa4, 0x00, 0x00};
// What WCAG 2 asks of body text (level AA).
inline constexpr double kMinimumTextContrast = 4.5;

// Returns the relative luminance of Colour (sRGB), 0 for black to 1 for
// white, by the WCAG 2 formula.
[[nodiscard]] double RelativeLuminance(Rgb colour) noexcept;

// Returns the contrast ratio of two colours, 1 to 21, by the WCAG 2 formula.
[[nodiscard]] double ContrastRatio(Rgb a, Rgb b) noexcept;

// Whether text on Background is better dark than light.
[[nodiscard]] bool IsLight(Rgb background) noexcept;

// Returns the warning's colour for both editions, from the window's
// Background, the theme's own text colour ThemeText and whether the system
// reports a high-contrast scheme:
// - high contrast on: ThemeText. The user picked the scheme for colours his
//   eyes can read; a red of the program's own is one the scheme never chose,
//   and Windows asks programs to draw with the scheme's colours alone.
// - otherwise: the form's red where it reads at 4.5:1 on Background, else
//   the nearest red that does, lighter on a dark background and darker on a
//   light one. A dark background alone is not taken for high contrast: a
//   dark theme (Adwaita dark, a dark colour scheme) keeps its warning red,
//   and a high-contrast scheme the system does not report still gets a red
//   that reads on its background.
[[nodiscard]] Rgb WarningColour(Rgb background, Rgb themeText, bool highContrast) noexcept;
