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

// Returns the warning's red on Background: the form's red where it reaches
// 4.5:1, else the nearest red that does, lighter on a dark background and
// darker on a light one.
[[nodiscard]] Rgb WarningColourOn(Rgb background) noexcept;

// Returns the warning's colour where the system may be in a high-contrast
// scheme: its own text colour then (SystemText, whose contrast the scheme
// chose), else the red of WarningColourOn. A dark window background counts
// as such a scheme too, since classic window colours are light otherwise,
// and not every system reports the scheme.
[[nodiscard]] Rgb WarningColourFor(Rgb background, Rgb systemText, bool highContrast) noexcept;

// Returns the warning's colour for both editions, from the window's
// Background, the theme's own text colour and whether the system reports a
// high-contrast scheme.
[[nodiscard]] Rgb WarningColour(Rgb background, Rgb themeText, bool highContrast) noexcept;
