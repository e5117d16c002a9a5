// Radixon: converts a whole number between positional bases 2 to 16.
#include "startup.h"
#include "tform1.h"

#include <QApplication>

#include <cstdlib>
#include <memory>

int main(int argc, char* argv[]) {
  // Before the toolkit starts, so that it is said even where no display can
  // be opened.
  if (!CodePageFound()) return EXIT_FAILURE;
  QApplication app(argc, argv);
  const std::unique_ptr<TForm1> form = ShowMainWindow(app);
  return QApplication::exec();
}
