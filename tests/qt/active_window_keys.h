// What the tests of the windows the main window owns share: keys sent to
// the active window, to whatever has the focus there, as the user's
// keyboard sends them, and the print dialog answered with a PDF file.
#pragma once

#include "textprint.h"

#include <QApplication>
#include <QPrinter>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <utility>

// Sends a key to the active window, to whatever has the focus there.
inline void PressInActiveWindow(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* active = QApplication::activeWindow();
  QVERIFY(active != nullptr);
  QTest::keyClick(active->windowHandle(), key, modifiers);
}

// Types Text into the active window, one key per character, subscript
// digits and Cyrillic letters and all.
inline void TypeInActiveWindow(const QString& text) {
  QWidget* active = QApplication::activeWindow();
  QVERIFY(active != nullptr);
  for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, active->windowHandle(), Qt::Key_unknown, c, {});
}

// Answers the print dialog with a PDF file in place of a printer.
class PdfPrompt final : public PrintPrompt {
 public:
  explicit PdfPrompt(QString file) : file_(std::move(file)) {}

  bool ChoosePrinter(QPrinter& printer) override {
    ++asked;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file_);
    return true;
  }
  void ReportError(const QString& message) override { errors << message; }

  int asked = 0;
  QStringList errors;

 private:
  QString file_;
};
