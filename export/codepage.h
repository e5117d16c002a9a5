// Reduction of Unicode text to the Windows-1251 code page.
#pragma once

#include <QByteArray>
#include <QStringView>

// Returns the Index-th code point of Text (a surrogate pair counts as one),
// or an empty view past the end.
QStringView CodePointAt(QStringView text, qsizetype index);

// Returns Text in Windows-1251, one byte per code point; a code point that
// has no Windows-1251 form becomes "?".
QByteArray ToWindows1251(QStringView text);
