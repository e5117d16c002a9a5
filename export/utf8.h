// UTF-16 to UTF-8, for what leaves the program in UTF-8: a saved text, and
// a path handed to a POSIX system.
#pragma once

#include <string>
#include <string_view>

// Returns Text in UTF-8; a surrogate without its other half, which has no
// UTF-8 form, becomes U+FFFD.
[[nodiscard]] std::string Utf8Of(std::u16string_view text);
