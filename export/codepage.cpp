#include "codepage.h"

#include <QStringEncoder>

namespace {

constexpr char kEncoding[] = "windows-1251";
constexpr char kSubstitute = 0x1A;

// Returns how many UTF-16 units the code point at I takes.
qsizetype CodePointWidth(QStringView text, qsizetype i) {
  return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

}  // namespace

QStringView CodePointAt(QStringView text, qsizetype index) {
  qsizetype i = 0;
  for (; i < text.size() && index > 0; --index) i += CodePointWidth(text, i);
  return i < text.size() ? text.sliced(i, CodePointWidth(text, i)) : QStringView();
}

QByteArray ToWindows1251(QStringView text) {
  QStringEncoder encoder(kEncoding);
  QByteArray bytes = encoder.encode(text);
  if (!encoder.hasError()) return bytes;

  // The encoder writes one substitute byte, 0x1A, for each code point it
  // cannot map. 0x1A is also the honest encoding of U+001A, so walk the code
  // points beside the bytes and replace only the substitutes.
  qsizetype at = 0;
  for (qsizetype i = 0; i < text.size(); i += CodePointWidth(text, i), ++at) {
    if (at >= bytes.size()) break;
    if (bytes[at] == kSubstitute && text[i] != QChar(kSubstitute)) bytes[at] = '?';
  }
  if (at == bytes.size()) return bytes;

  // Not one byte per code point after all: encode each code point apart.
  bytes.clear();
  for (qsizetype i = 0; i < text.size(); i += CodePointWidth(text, i)) {
    QStringEncoder one(kEncoding);
    const QByteArray encoded = one.encode(text.sliced(i, CodePointWidth(text, i)));
    bytes.append(one.hasError() || encoded.size() != 1 ? QByteArray("?") : encoded);
  }
  return bytes;
}
