// The results file for ff read in base 16, byte for byte, as the tests of
// the rules and of both windows' save commands expect it.
#pragma once

#include <string_view>

// "Число:" and "Система:" in Windows-1251, "я" as the byte 0xFF.
inline constexpr std::string_view kFfInBase16File =
    "\xd7\xe8\xf1\xeb\xee:      ff\r\n"
    "\xd1\xe8\xf1\xf2\xe5\xec\xe0:    16\r\n"
    "            \r\n"
    " 2 - \xff      11111111\r\n"
    " 3 - \xff      100110\r\n"
    " 4 - \xff      3333\r\n"
    " 5 - \xff      2010\r\n"
    " 6 - \xff      1103\r\n"
    " 7 - \xff      513\r\n"
    " 8 - \xff      377\r\n"
    " 9 - \xff      313\r\n"
    "10 - \xff      255\r\n"
    "11 - \xff      212\r\n"
    "12 - \xff      193\r\n"
    "13 - \xff      168\r\n"
    "14 - \xff      143\r\n"
    "15 - \xff      120\r\n"
    "16 - \xff      ff\r\n";
