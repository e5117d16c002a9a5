// The Windows-1251 table from Windows' own converter.
#include "codepage.h"

#include <windows.h>

CodePageBytes DecodeWindows1251Bytes() {
  CodePageBytes decoded{};
  for (std::size_t byte = 0; byte < decoded.size(); ++byte) {
    const char in = static_cast<char>(byte);
    wchar_t out = 0;
    decoded[byte] = MultiByteToWideChar(1251, 0, &in, 1, &out, 1) == 1 ? static_cast<char32_t>(out)
                                                                        : static_cast<char32_t>(byte);
  }
  return decoded;
}
