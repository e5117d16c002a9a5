// Starts as the program does and reports once its window is shown (see
// shown_probe.h).
#include "shown_probe.h"
#include "startup.h"
#include "tform1.h"

#include <QApplication>

#include <cstdlib>
#include <memory>

int main(int argc, char* argv[]) {
  if (!CodePageFound()) return EXIT_FAILURE;
  QApplication app(argc, argv);
  const std::unique_ptr<TForm1> form = ShowMainWindow(app);
  return ReportOnceShown(*form);
}
