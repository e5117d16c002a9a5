#include "pages.h"

#include "runs.h"
#include "texts.h"

std::vector<PageLines> LinesByPage(std::span<const double> heights, double top, double bottom) {
  std::vector<PageLines> pages{{0, 0}};
  double y = top;
  for (std::size_t i = 0; i < heights.size(); ++i) {
    if (y + heights[i] > bottom && y > top) {
      pages.back().end = i;
      pages.push_back({i, i});
      y = top;
    }
    y += heights[i];
  }
  pages.back().end = heights.size();
  return pages;
}

std::u16string PageNumberText(std::size_t number, std::size_t count) {
  std::u16string text(texts::kPageBefore);
  text += runs::Decimal(number);
  text += texts::kPageOf;
  text += runs::Decimal(count);
  return text;
}
