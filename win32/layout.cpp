#include "layout.h"

#include <algorithm>

std::array<Rect, kControlCount> LayoutFor(unsigned dpi) noexcept {
  std::array<Rect, kControlCount> rects;
  std::transform(kControls.begin(), kControls.end(), rects.begin(),
                 [dpi](const ControlSpec& entry) { return ScaleForDpi(entry.rect, dpi); });
  return rects;
}
