// What the About box says, composed once for both editions: the program's
// name and version, what it does, its copyright and its licence.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Returns the box's lines, top to bottom.
[[nodiscard]] std::vector<std::u16string> AboutLines();

// Returns the lines joined by LineBreak, as one text for a message box.
[[nodiscard]] std::u16string AboutText(std::u16string_view lineBreak);
