// A selection in a window of worked text copied back to text. Each edition
// holds the drawn lines as its control shows them (one line a paragraph,
// its runs' characters or its words) and knows only where the selection
// starts and ends; this gives what the selection copies as.
#pragma once

#include "drawn.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Returns the characters From to To (To not included) of Lines as a window
// shows them (each line's runs' text, or with Words its spoken text, in
// UTF-16 units, and one unit between two lines for its line end) as
// copied: each line end selected as LineEnd, each index or exponent
// character selected as PlainRunText gives it. A selection past the last
// line ends with it.
[[nodiscard]] std::u16string SelectedText(const std::vector<DrawnLine>& lines, bool words, std::size_t from,
                                          std::size_t to, std::u16string_view lineEnd);
