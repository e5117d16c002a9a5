#include "layout.h"

#include <algorithm>

std::array<Rect, kControlCount> LayoutFor(unsigned dpi) noexcept {
  std::array<Rect, kControlCount> rects;
  std::transform(kControls.begin(), kControls.end(), rects.begin(),
                 [dpi](const ControlEntry& entry) { return ScaleForDpi(entry.rect, dpi); });
  return rects;
}

std::array<Rect, kStepsControls.size()> StepsLayoutFor(int width, int height, unsigned dpi) noexcept {
  std::array<Rect, kStepsControls.size()> rects;
  std::transform(kStepsControls.begin(), kStepsControls.end(), rects.begin(), [=](const ControlEntry& entry) {
    Rect rect = ScaleForDpi(entry.rect, dpi);
    if (entry.fills) {
      rect.width += width - ScaleForDpi(kStepsClientWidth, dpi);
      rect.height += height - ScaleForDpi(kStepsClientHeight, dpi);
    }
    return rect;
  });
  return rects;
}
