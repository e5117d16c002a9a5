// The Windows-1251 table from the C library's converter.
#include "codepage.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

CodePageBytes DecodeWindows1251Bytes() {
  CodePageBytes decoded{};
  for (std::size_t byte = 0; byte < decoded.size(); ++byte) decoded[byte] = static_cast<char32_t>(byte);

  const iconv_t converter = iconv_open("UTF-32LE", "CP1251");
  // An identity table in its place would read every Cyrillic character as
  // "?" and write the file's labels as "?????:", without a word.
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    throw std::runtime_error("the C library's converter from Windows-1251 cannot be opened (iconv_open "
                             "from CP1251: " +
                             std::string(std::strerror(errno)) +
                             "): its gconv module CP1251 is missing, so Cyrillic text cannot be read");
  }
  for (std::size_t byte = 0; byte < decoded.size(); ++byte) {
    char in = static_cast<char>(byte);
    unsigned char out[4] = {};
    char* inAt = &in;
    char* outAt = reinterpret_cast<char*>(out);
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    if (iconv(converter, &inAt, &inLeft, &outAt, &outLeft) != static_cast<std::size_t>(-1) && outLeft == 0) {
      decoded[byte] = static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 |
                                            static_cast<std::uint32_t>(out[3]) << 24);
    }
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
  }
  iconv_close(converter);
  return decoded;
}
