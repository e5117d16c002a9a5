// What a start-up probe does once it has made its window: shows it, waits
// until the window is on screen with its first paint done, and writes on
// its standard output the process's resident memory then, in KiB, so that
// the start-up benchmark can read both the time to that line and the
// memory a shown window holds. Each window is shown by a process of its
// own: libraries, fonts and caches then count for each from nothing, as
// when the program is started.
#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

inline int ReportOnceShown(QWidget& window) {
  window.show();
  // The first paint answers the first expose event.
  while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  QCoreApplication::processEvents();
  // The second number of statm: the resident pages. Read by C's stdio, as
  // the line is written: a C++ stream would make the standard library's
  // locales first, which the program itself never does, and count them.
  long size = 0;
  long resident = 0;
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm == nullptr) return 1;
  const int read = std::fscanf(statm, "%ld %ld", &size, &resident);
  std::fclose(statm);
  if (read != 2 || resident <= 0) return 1;
  std::printf("%ld\n", resident * (sysconf(_SC_PAGESIZE) / 1024));
  std::fflush(stdout);
  return 0;
}
