#include "colours.h"

#include <cmath>

namespace {

double Linear(std::uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The ratio is compared with a little to spare, so that a colour measured
// again from eight-bit channels never falls just short of the threshold.
constexpr double kMargin = 0.05;

// The reds from kWarningRed towards white (Step 0 to kSteps): first the red
// channel up to full, then green and blue together. On the way to black the
// red channel alone goes down.
constexpr int kSteps = 256;

Rgb Lighter(int step) {
  const int redRoom = 0xff - kWarningRed.red;
  if (step <= redRoom) return {static_cast<std::uint8_t>(kWarningRed.red + step), 0, 0};
  const int grey = (step - redRoom) * 0xff / (kSteps - redRoom);
  return {0xff, static_cast<std::uint8_t>(grey), static_cast<std::uint8_t>(grey)};
}

Rgb Darker(int step) { return {static_cast<std::uint8_t>(kWarningRed.red - step * kWarningRed.red / kSteps), 0, 0}; }

}  // namespace

double RelativeLuminance(Rgb colour) noexcept {
  return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) + 0.0722 * Linear(colour.blue);
}

double ContrastRatio(Rgb a, Rgb b) noexcept {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::fmax(la, lb) + 0.05) / (std::fmin(la, lb) + 0.05);
}

bool IsLight(Rgb background) noexcept {
  return ContrastRatio(background, Rgb{}) >= ContrastRatio(background, Rgb{0xff, 0xff, 0xff});
}

Rgb WarningColour(Rgb background, Rgb themeText, bool highContrast) noexcept {
  if (highContrast) return themeText;
  const bool light = IsLight(background);
  Rgb colour = kWarningRed;
  for (int step = 0; step <= kSteps; ++step) {
    colour = light ? Darker(step) : Lighter(step);
    if (ContrastRatio(colour, background) >= kMinimumTextContrast + kMargin) break;
  }
  return colour;
}
