#include "startup.h"

#include "accessibility.h"
#include "codepage.h"
#include "tform1.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <stdexcept>

bool InstallRussianTranslations(QCoreApplication& app) {
  // The interface is Russian whatever the system's locale is.
  const QLocale russian(QLocale::Russian, QLocale::Russia);
  QLocale::setDefault(russian);
  auto* translator = new QTranslator(&app);
  if (!translator->load(russian, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

bool CodePageFound() {
  try {
    Windows1251();
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "radixon: %s\n", error.what());
    return false;
  }
  return true;
}

std::unique_ptr<TForm1> ShowMainWindow(QApplication& app) {
  QApplication::setApplicationName(QStringLiteral("radixon"));
  QApplication::setDesktopFileName(QStringLiteral("io.github.radixon.radixon"));
  InstallRussianTranslations(app);
  InstallAccessibility();

  auto form = std::make_unique<TForm1>();
  QApplication::setWindowIcon(form->windowIcon());
  form->show();
  return form;
}

// QGuiApplication's, not QApplication's: that one would also drop the
// desktop's fonts for classes of widgets and send every widget the change.
ApplicationFontWhileBuilding::ApplicationFontWhileBuilding(const QFont& font) : before_(QGuiApplication::font()) {
  QGuiApplication::setFont(font);
}

ApplicationFontWhileBuilding::~ApplicationFontWhileBuilding() { QGuiApplication::setFont(before_); }
