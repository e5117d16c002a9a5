#include "resultsfile.h"

#include "codepage.h"

#include <QSaveFile>

QStringList ResultsLines(const ResultsSnapshot& snapshot) {
  QStringList lines;
  lines.reserve(3 + static_cast<qsizetype>(kRadixCount));
  lines << QStringLiteral("Число:      ") + snapshot.input
        << QStringLiteral("Система:    ") + QString::number(int{snapshot.base})
        << QString(12, u' ');
  for (Radix base = kMinRadix; base <= kMaxRadix; ++base) {
    lines << QStringLiteral("%1 - я      ").arg(int{base}, 2) + snapshot.results[base - kMinRadix];
  }
  return lines;
}

QByteArray EncodeResultsFile(const QStringList& lines) {
  const QString crlf = QStringLiteral("\r\n");
  return ToWindows1251(lines.join(crlf) + crlf);
}

std::optional<WriteError> WriteResultsFile(const QString& path, const ResultsSnapshot& snapshot) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return WriteError{file.errorString()};

  const QByteArray bytes = EncodeResultsFile(ResultsLines(snapshot));
  // A file this small stays in QSaveFile's buffer until commit(), and Qt 6.4
  // does not report a write that fails there (a full disk): flush first, so
  // the failure is seen here and the temporary file is discarded.
  if (file.write(bytes) != bytes.size() || !file.flush()) {
    WriteError error{file.errorString()};
    file.cancelWriting();
    return error;
  }
  if (!file.commit()) return WriteError{file.errorString()};
  return std::nullopt;
}
