// Printing a worked text ("Ход решения", "Вычисления") as a window draws
// it: headings bold, indices lowered, exponents raised, under a title line,
// with the page's number at its foot; pages break between lines.
//
// For a window of worked text: PrintLines draws on any QPrinter (a test
// gives one that writes a PDF file); PrintText runs the whole command
// through a PrintPrompt, which the program makes with MakePrintDialog
// (Qt's print dialog) and a test replaces, so that no test waits on it.
#pragma once

#include "drawn.h"

#include <QString>

#include <memory>
#include <vector>

QT_BEGIN_NAMESPACE
class QPrinter;
class QWidget;
QT_END_NAMESPACE

// Draws Lines on Printer's pages, each page headed by Title (bold) and
// footed by "Страница N из M". With Words each line is its spoken text, in
// plain runs. A line wider than the page is wrapped at its spaces and kept
// whole on one page. Returns false when Printer cannot be drawn on (no
// printer, a file that cannot be written); nothing is printed then.
bool PrintLines(QPrinter& printer, const QString& title, const std::vector<DrawnLine>& lines, bool words);

// What the print command asks of the user.
class PrintPrompt {
 public:
  virtual ~PrintPrompt() = default;
  // Lets the user choose the printer and its settings on Printer; returns
  // false when the user cancels.
  virtual bool ChoosePrinter(QPrinter& printer) = 0;
  virtual void ReportError(const QString& message) = 0;
};

// Returns the prompt of the program: Qt's print dialog over Parent, and a
// message box for an error.
[[nodiscard]] std::unique_ptr<PrintPrompt> MakePrintDialog(QWidget* parent);

// Runs the print command: asks Prompt for the printer, then prints Lines
// under Title on it; a printer that cannot be drawn on is reported through
// Prompt. Returns whether the pages were printed.
bool PrintText(PrintPrompt& prompt, const QString& title, const std::vector<DrawnLine>& lines, bool words);
