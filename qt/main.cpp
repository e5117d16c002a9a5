// Radixon: converts a whole number between positional bases 2 to 16.
#include "accessibility.h"
#include "startup.h"
#include "tform1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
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
