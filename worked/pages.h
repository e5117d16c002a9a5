// Printed worked text: which lines stand on which page, and the number at
// each page's foot. The editions measure the lines and draw the pages;
// this is the one rule for where a page ends.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

// The lines of one page: from First up to, and not including, End.
struct PageLines {
  std::size_t first = 0;
  std::size_t end = 0;

  friend bool operator==(const PageLines&, const PageLines&) = default;
};

// Returns the pages that lines of Heights fill, in order, on pages whose
// lines stand from Top down to at most Bottom (in any one unit): a line
// that does not fit what is left of a page starts the next, unless it
// alone is that page, so a line taller than a page stands on one of its
// own. Pages break only between lines. No lines give one empty page, which
// still bears the title and its number.
[[nodiscard]] std::vector<PageLines> LinesByPage(std::span<const double> heights, double top, double bottom);

// Returns the foot of page Number (from 1) of Count: "Страница 2 из 3".
[[nodiscard]] std::u16string PageNumberText(std::size_t number, std::size_t count);
