// Text between the core's UTF-16 strings and the Win32 API's wide strings,
// which hold the same UTF-16 units under another type.
#pragma once

#include <string>
#include <string_view>

[[nodiscard]] inline std::wstring ToWide(std::u16string_view text) { return {text.begin(), text.end()}; }

[[nodiscard]] inline std::u16string ToU16(std::wstring_view text) { return {text.begin(), text.end()}; }
