// Shows one of the bare windows (bare_windows.h) and reports once it is
// shown (see shown_probe.h). Usage: bare_window_probe same-controls|one-edit
#include "bare_windows.h"
#include "shown_probe.h"

#include <QApplication>

#include <cstdlib>
#include <cstring>
#include <memory>

int main(int argc, char* argv[]) {
  if (argc != 2) return EXIT_FAILURE;
  const bool sameControls = std::strcmp(argv[1], "same-controls") == 0;
  if (!sameControls && std::strcmp(argv[1], "one-edit") != 0) return EXIT_FAILURE;
  QApplication app(argc, argv);
  std::unique_ptr<QMainWindow> window;
  if (sameControls) {
    window = std::make_unique<BareWindow>();
  } else {
    window = std::make_unique<OneEditWindow>();
  }
  return ReportOnceShown(*window);
}
