/*
 * Turns the form's 96-DPI rectangles into pixels, keeping their order so that each result belongs
 * to the control at its index.
 */
#include "layout.h"

#include <algorithm>

std::array<Rect, kControlCount> LayoutFor(unsigned dpi) noexcept {
  std::array<Rect, kControlCount> rects;
  std::transform(kControls.begin(), kControls.end(), rects.begin(),
                 [dpi](const ControlEntry& entry) { return ScaleForDpi(entry.rect, dpi); });
  return rects;
}

std::vector<Rect> ResizedLayoutFor(std::span<const ControlEntry> controls, int designWidth, int designHeight,
                                   int width, int height, unsigned dpi) {
  std::vector<Rect> rects(controls.size());
  std::transform(controls.begin(), controls.end(), rects.begin(), [=](const ControlEntry& entry) {
    Rect rect = ScaleForDpi(entry.rect, dpi);
    // At 144 DPI a design width of 400 is 600, so a client 700 wide adds 100; a narrower client
    // takes width away.
    if (entry.fills || entry.widens) rect.width += width - ScaleForDpi(designWidth, dpi);
    if (entry.fills) rect.height += height - ScaleForDpi(designHeight, dpi);
    return rect;
  });
  return rects;
}
