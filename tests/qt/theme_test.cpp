// The window's texts readable in the theme the environment sets (a light
// palette, GTK's Adwaita dark, qt6ct's "darker" scheme): every caption,
// the input, the result fields and the warning line at 4.5:1 or better
// against what they are drawn on, measured on the colours the widgets
// paint with and on the pixels they paint.
//   RADIXON_THEME=light|dark     what the theme's window background must be
//   RADIXON_SCREENSHOT=FILE.png  where to keep a picture of the window
#include "colours.h"
#include "tform1.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

Rgb RgbOf(const QColor& colour) {
  return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
          static_cast<std::uint8_t>(colour.blue())};
}

// Returns the highest contrast of any pixel of Rect in Image with
// Background: where a glyph's stem is drawn in its full colour.
double InkContrast(const QImage& image, const QRect& rect, Rgb background) {
  double best = 1.0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      best = std::max(best, ContrastRatio(RgbOf(image.pixelColor(x, y)), background));
    }
  }
  return best;
}

}  // namespace

class ThemeTest : public QObject {
  Q_OBJECT

 private:
  TForm1* form_ = nullptr;
  QImage picture_;

  // The colours Widget paints its text and its background with: a label on
  // the window, a line edit on its base.
  static std::pair<QColor, QColor> ColoursOf(const QWidget* widget) {
    const QPalette& palette = widget->palette();
    if (qobject_cast<const QLineEdit*>(widget)) return {palette.color(QPalette::Text), palette.color(QPalette::Base)};
    return {palette.color(widget->foregroundRole()), palette.color(QPalette::Window)};
  }

 private slots:
  void initTestCase() {
    form_ = new TForm1;
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    // "g" is no digit of base 10: the warning line shows.
    form_->findChild<QLineEdit*>(QStringLiteral("LabeledEdit1"))->setText(QStringLiteral("1g"));
    QVERIFY(form_->findChild<QLabel*>(QStringLiteral("Label22"))->isVisible());
    QCoreApplication::processEvents();
    picture_ = form_->grab().toImage();
    const QString screenshot = qEnvironmentVariable("RADIXON_SCREENSHOT");
    if (!screenshot.isEmpty()) QVERIFY(picture_.save(screenshot));
  }

  void cleanupTestCase() { delete form_; }

  // Without this the dark rows would pass in a light theme that failed to load.
  void themeIsTheOneAskedFor() {
    const bool light = IsLight(RgbOf(form_->palette().color(QPalette::Window)));
    QCOMPARE(light ? QStringLiteral("light") : QStringLiteral("dark"), qEnvironmentVariable("RADIXON_THEME"));
  }

  void textsAreReadable_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"Label22", "Label1", "LabeledEdit1Label", "Label2", "Label3", "Label6", "LabeledEdit1",
                             "Edit16", "Edit19"}) {
      QTest::newRow(name) << QString::fromLatin1(name);
    }
  }

  void textsAreReadable() {
    QFETCH(QString, name);
    const QWidget* widget = form_->findChild<QWidget*>(name);
    QVERIFY(widget);
    const auto [text, background] = ColoursOf(widget);
    const double painted = ContrastRatio(RgbOf(text), RgbOf(background));
    const QRect rect(widget->mapTo(form_, QPoint(0, 0)) * picture_.devicePixelRatio(),
                     widget->size() * picture_.devicePixelRatio());
    const double drawn = InkContrast(picture_, rect.adjusted(3, 3, -3, -3), RgbOf(background));
    qInfo("%s: %s on %s, %.2f:1 (drawn %.2f:1)", qPrintable(name), qPrintable(text.name()),
          qPrintable(background.name()), painted, drawn);
    QVERIFY2(painted >= kMinimumTextContrast, qPrintable(QString::number(painted)));
    QVERIFY2(drawn >= kMinimumTextContrast, qPrintable(QString::number(drawn)));
  }

  // A theme switched while the program runs: the warning follows the new
  // background at once.
  void warningFollowsANewPalette_data() {
    QTest::addColumn<QColor>("window");
    QTest::newRow("black") << QColor(0, 0, 0);
    QTest::newRow("dark grey") << QColor(0x35, 0x35, 0x35);
    QTest::newRow("white") << QColor(0xff, 0xff, 0xff);
  }

  void warningFollowsANewPalette() {
    QFETCH(QColor, window);
    const QPalette before = QApplication::palette();
    QPalette changed = before;
    changed.setColor(QPalette::Window, window);
    QApplication::setPalette(changed);
    // Qt hands a new application palette to the widgets as posted events.
    QCoreApplication::processEvents();
    const auto* warning = form_->findChild<QLabel*>(QStringLiteral("Label22"));
    const auto [text, background] = ColoursOf(warning);
    QApplication::setPalette(before);
    QCoreApplication::processEvents();
    QCOMPARE(background, window);
    QVERIFY2(ContrastRatio(RgbOf(text), RgbOf(background)) >= kMinimumTextContrast, qPrintable(text.name()));
    QVERIFY(text.red() > text.green());
  }
};

QTEST_MAIN(ThemeTest)
#include "theme_test.moc"
