#include "layout.h"

#include <algorithm>

std::array<Rect, kControlCount> LayoutFor(unsigned dpi) noexcept {
  std::array<Rect, kControlCount> rects;
  std::transform(kControls.begin(), kControls.end(), rects.begin(),
                 [dpi](const ControlEntry& entry) { return ScaleForDpi(entry.rect, dpi); });
  return rects;
}

std::vector<Rect> ResizedLayoutFor(const OwnedForm& form, int width, int height, unsigned dpi) {
  std::vector<Rect> rects(form.controls.size());
  const int designWidth = ScaleForDpi(form.client.width, dpi);
  const int designHeight = ScaleForDpi(form.client.height, dpi);
  std::transform(form.controls.begin(), form.controls.end(), rects.begin(), [=](const ControlEntry& entry) {
    Rect rect = ScaleForDpi(entry.rect, dpi);
    if (entry.fills || entry.widens) rect.width += width - designWidth;
    if (entry.fills) rect.height += height - designHeight;
    return rect;
  });
  return rects;
}
