// Radixon: converts a whole number between positional bases 2 to 16.
#include "accessibility.h"
#include "startup.h"
#include "tform1.h"

#include "codepage.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

int main(int argc, char* argv[]) {
  // Without its code page the program would show and save Cyrillic text as
  // "?": it says what is missing and does not start, before the toolkit
  // starts, so that it is said even where no display can be opened.
  try {
    Windows1251();
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "radixon: %s\n", error.what());
    return EXIT_FAILURE;
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("radixon"));
  QApplication::setDesktopFileName(QStringLiteral("io.github.radixon.radixon"));
  InstallRussianTranslations(app);
  InstallAccessibility();

  TForm1 form;
  QApplication::setWindowIcon(form.windowIcon());
  form.show();
  return QApplication::exec();
}
