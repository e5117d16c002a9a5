// Run inside a private mount namespace on a small, empty tmpfs (Folder):
// puts an old results file there, fills the disk, then saves over the old
// file and reports what the folder holds afterwards, for the test to judge.
#include "file_helpers.h"
#include "resultsfile.h"

#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc != 2) return 2;
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const QString target = folder + QStringLiteral("/results.txt");

  QFile old(target);
  if (!old.open(QIODevice::WriteOnly) || old.write("old bytes\r\n") != 11 || !old.flush()) return 3;
  old.close();

  // Fill every free page, unbuffered, until the disk refuses.
  QFile filler(folder + QStringLiteral("/filler"));
  if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return 4;
  const QByteArray block(512, 'x');
  while (filler.write(block) > 0) {
  }
  filler.close();

  ResultsSnapshot snapshot;
  snapshot.input = QStringLiteral("ff");
  snapshot.base = 16;
  snapshot.results.fill(QStringLiteral("1"));
  const auto error = WriteResultsFile(target, snapshot);

  QFile after(target);
  if (!after.open(QIODevice::ReadOnly)) return 5;
  const QStringList entries = Entries(folder);
  std::printf("failed=%d\nreason=%s\ntarget=%s\nentries=%s\n", error ? 1 : 0,
              error ? error->reason.toUtf8().constData() : "",
              after.readAll().toHex().constData(), entries.join(u',').toUtf8().constData());
  return 0;
}
