// The results file: 18 lines holding the input, its base and the fifteen
// renderings, in Windows-1251 with CR LF line ends.
#pragma once

#include "conversion.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// What the file is written from: the input as typed, its base, and the
// texts shown for bases 2 to 16.
struct ResultsSnapshot {
  QString input;
  Radix base = 10;
  std::array<QString, kRadixCount> results;
};

// Returns the 18 lines of the results, without line ends. Every label is 12
// characters wide, so every value begins in column 13.
QStringList ResultsLines(const ResultsSnapshot& snapshot);

// Returns the file's bytes: each line in Windows-1251 followed by CR LF.
QByteArray EncodeResultsFile(const QStringList& lines);

// Why a results file could not be written, in the operating system's words.
struct WriteError {
  QString reason;
};

// Writes the results file at Path atomically: the old file, if any, is
// replaced only once the new one is complete on disk; on failure the folder
// is left as it was. Returns the error, or nothing on success.
std::optional<WriteError> WriteResultsFile(const QString& path, const ResultsSnapshot& snapshot);
