#include "textprint.h"

#include "pages.h"
#include "qtext.h"
#include "texts.h"

#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextLayout>

namespace {

// The printed text's size: a book's.
constexpr qreal kPrintPointSize = 11;

QFont PrintFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
                    QStringLiteral("DejaVu Sans")});
  font.setPointSizeF(kPrintPointSize);
  return font;
}

// One printed line: its layout, wrapped to the page, and its height.
struct PrintedLine {
  std::unique_ptr<QTextLayout> layout;
  qreal height = 0;
};

// Lays out Text in Font over Width, with Formats, on Device.
PrintedLine LayOut(const QString& text, const QFont& font, const QList<QTextLayout::FormatRange>& formats,
                   qreal width, QPaintDevice* device) {
  PrintedLine printed{std::make_unique<QTextLayout>(text, font, device)};
  QTextLayout& layout = *printed.layout;
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.setFormats(formats);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    line.setPosition({0, printed.height});
    printed.height += line.height();
  }
  layout.endLayout();
  return printed;
}

// Returns Line as drawn: its text and the formats of its runs.
PrintedLine LayOutLine(const DrawnLine& line, bool words, const QFont& font, qreal width, QPaintDevice* device) {
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  if (words || line.kind == DrawnKind::Heading) {
    const QString text = ToQString(DrawnLineText(line, words));
    QList<QTextLayout::FormatRange> formats;
    if (line.kind == DrawnKind::Heading) formats.append({0, static_cast<int>(text.size()), bold});
    return LayOut(text, font, formats, width, device);
  }
  QString text;
  QList<QTextLayout::FormatRange> formats;
  for (const StepRun& run : line.runs) {
    QTextCharFormat format;
    if (run.kind == RunKind::Index) format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (run.kind == RunKind::Exponent) format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    if (run.kind == RunKind::Monospace) {
      format.setFontFamilies(QStringList{QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
      format.setFontFixedPitch(true);
    }
    const QString runText = ToQString(run.text);
    if (run.kind != RunKind::Plain) formats.append({static_cast<int>(text.size()), static_cast<int>(runText.size()), format});
    text += runText;
  }
  return LayOut(text, font, formats, width, device);
}

class PrintDialogPrompt final : public PrintPrompt {
 public:
  explicit PrintDialogPrompt(QWidget* parent) : parent_(parent) {}

  bool ChoosePrinter(QPrinter& printer) override {
    QPrintDialog dialog(&printer, parent_);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    return dialog.exec() == QDialog::Accepted;
  }

  void ReportError(const QString& message) override {
    QMessageBox::warning(parent_, ToQString(texts::kProgramName), message);
  }

 private:
  QWidget* parent_;
};

}  // namespace

bool PrintLines(QPrinter& printer, const QString& title, const std::vector<DrawnLine>& lines, bool words) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QFont font = PrintFont();
  const qreal width = printer.width();
  const qreal height = printer.height();

  // The title on one line: a long input is shortened in its middle.
  QFont titleFont = font;
  titleFont.setBold(true);
  const QString shownTitle = QFontMetricsF(titleFont, &printer).elidedText(title, Qt::ElideMiddle, width);
  const PrintedLine header = LayOut(shownTitle, titleFont, {}, width, &printer);
  const PrintedLine blank = LayOut(QString(), font, {}, width, &printer);
  // The foot's text is as high as any page number's.
  const PrintedLine footSample = LayOut(ToQString(PageNumberText(1, 1)), font, {}, width, &printer);
  const qreal top = header.height + blank.height;
  const qreal bottom = height - footSample.height - blank.height;

  std::vector<PrintedLine> printed;
  printed.reserve(lines.size());
  for (const DrawnLine& line : lines) printed.push_back(LayOutLine(line, words, font, width, &printer));

  std::vector<double> heights;
  heights.reserve(printed.size());
  for (const PrintedLine& line : printed) heights.push_back(line.height);
  const std::vector<PageLines> pages = LinesByPage(heights, top, bottom);

  for (std::size_t page = 0; page < pages.size(); ++page) {
    if (page > 0) printer.newPage();
    painter.setFont(titleFont);
    header.layout->draw(&painter, {0, 0});
    qreal y = top;
    for (std::size_t i = pages[page].first; i < pages[page].end; ++i) {
      printed[i].layout->draw(&painter, {0, y});
      y += printed[i].height;
    }
    const QString number = ToQString(PageNumberText(page + 1, pages.size()));
    painter.setFont(font);
    const PrintedLine foot = LayOut(number, font, {}, width, &printer);
    const qreal footWidth = foot.layout->lineAt(0).naturalTextWidth();
    foot.layout->draw(&painter, {(width - footWidth) / 2, height - foot.height});
  }
  return painter.end();
}

std::unique_ptr<PrintPrompt> MakePrintDialog(QWidget* parent) { return std::make_unique<PrintDialogPrompt>(parent); }

bool PrintText(PrintPrompt& prompt, const QString& title, const std::vector<DrawnLine>& lines, bool words) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(title);
  if (!prompt.ChoosePrinter(printer)) return false;
  if (PrintLines(printer, title, lines, words)) return true;
  const bool toFile = !printer.outputFileName().isEmpty();
  prompt.ReportError(ToQString(texts::kPrintFailedBefore) + (toFile ? printer.outputFileName() : printer.printerName()) +
                     ToQString(toFile ? texts::kPrintNoFile : texts::kPrintNoPrinter));
  return false;
}
