// The Windows-1251 table from Windows' own converter.
#include "codepage.h"

#include <windows.h>

CodePageBytes DecodeWindows1251Bytes() {
  CodePageBytes decoded{};
  for (std::size_t code = 0; code < decoded.size(); ++code) {
    const char in = static_cast<char>(code);
    wchar_t out = 0;
    // A failed call returns 0, so the byte keeps its own number; one wchar_t is room enough, as
    // this page holds nothing above U+FFFF.
    decoded[code] = MultiByteToWideChar(1251, 0, &in, 1, &out, 1) == 1 ? static_cast<char32_t>(out)
                                                                        : static_cast<char32_t>(code);
  }
  return decoded;
}
