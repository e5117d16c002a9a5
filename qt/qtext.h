// QString and the core's UTF-16 text hold the same units: each hands its
// text to the other without transcoding.
#pragma once

#include <QString>

#include <string>
#include <string_view>

inline std::u16string ToU16(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

inline QString ToQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}
