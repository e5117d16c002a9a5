// Start-up of the application, shared by main(), the tests and the
// start-up benchmark.
#pragma once

#include <QFont>

#include <memory>

class QApplication;
class QCoreApplication;
class TForm1;

// Loads Qt's own Russian translations, so that the standard dialogs and the
// input field's context menu speak the window's language. Returns whether
// they were found.
bool InstallRussianTranslations(QCoreApplication& app);

// Without its code page the program would show and save Cyrillic text as
// "?": returns whether it is there, and when not says on the standard error
// what is missing.
bool CodePageFound();

// What main() does between making the application and its event loop: the
// names the desktop knows the program by, the translations, accessibility,
// and the main window, shown.
std::unique_ptr<TForm1> ShowMainWindow(QApplication& app);

// Makes Font the application's font while it lives, and then gives back the
// one before. A line edit lays out its text in the application's font
// before it takes its own: a window built in its own font so needs no other
// font loaded. Only the base font changes, for new widgets only; those
// already made, and the fonts the desktop gives classes of widgets, are
// left as they are.
class ApplicationFontWhileBuilding {
 public:
  explicit ApplicationFontWhileBuilding(const QFont& font);
  ~ApplicationFontWhileBuilding();
  ApplicationFontWhileBuilding(const ApplicationFontWhileBuilding&) = delete;
  ApplicationFontWhileBuilding& operator=(const ApplicationFontWhileBuilding&) = delete;

 private:
  QFont before_;
};
