// Where the main window and every window it owns stand on the screens
// schools have, as the user sees them after pressing the keys: every owned
// window opened by its key, then the wide view (F3), then the main window
// moved over one of them. None covers the main window or passes the edge
// of the screen's work area; where the screen has room, none covers
// another. Qt's logical pixels, at whatever scale factor the run sets.
//   RADIXON_APART=1          the screen has room for every window apart
//   RADIXON_SCREENSHOT=FILE  where to keep a picture of the whole screen in
//                            the wide view (on a real X display)
#include "form.h"
#include "ownedwindow.h"
#include "qtext.h"
#include "tform1.h"

#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int kSettle = 2000;

QString Describe(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

class PlacementWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> form_;

  [[nodiscard]] static bool Apart() { return qEnvironmentVariableIntValue("RADIXON_APART") == 1; }

  [[nodiscard]] QRect WorkArea() const { return form_->screen()->availableGeometry(); }

  [[nodiscard]] std::vector<OwnedWindow*> Shown() const {
    std::vector<OwnedWindow*> shown;
    for (OwnedWindow* window : form_->findChildren<OwnedWindow*>()) {
      if (window->isVisible()) shown.push_back(window);
    }
    return shown;
  }

  void ActivateMain() {
    form_->activateWindow();
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), form_.get(), kSettle);
  }

  // The key of Form's menu item, pressed in the main window.
  void Open(const OwnedForm& form) {
    ActivateMain();
    const QKeyCombination key =
        QKeySequence(ToQString(ShortcutText(ShortcutOf(form))), QKeySequence::PortableText)[0];
    QTest::keyClick(form_->windowHandle(), key.key(), key.keyboardModifiers());
    auto* window = form_->findChild<OwnedWindow*>(ToQString(form.name));
    QVERIFY(window != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(window));
  }

  void PressInMain(Qt::Key key) {
    ActivateMain();
    QTest::keyClick(form_->windowHandle(), key);
  }

  // Whether every shown owned window is where the rule must put it; the
  // first fault in Fault.
  [[nodiscard]] bool Placed(QString& fault) const {
    const QRect work = WorkArea();
    const QRect main = form_->frameGeometry();
    const std::vector<OwnedWindow*> shown = Shown();
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const QRect frame = shown[i]->frameGeometry();
      const QString name = shown[i]->windowTitle() + QStringLiteral(" at ") + Describe(frame);
      if (!work.contains(frame)) {
        fault = name + QStringLiteral(" passes the work area ") + Describe(work);
        return false;
      }
      if (frame.intersects(main)) {
        fault = name + QStringLiteral(" covers the main window at ") + Describe(main);
        return false;
      }
      if (shown[i]->width() < shown[i]->minimumWidth() || shown[i]->height() < shown[i]->minimumHeight()) {
        fault = name + QStringLiteral(" is smaller than its smallest size");
        return false;
      }
      for (std::size_t j = i + 1; Apart() && j < shown.size(); ++j) {
        if (frame.intersects(shown[j]->frameGeometry())) {
          fault = name + QStringLiteral(" covers ") + shown[j]->windowTitle() + QStringLiteral(" at ") +
                  Describe(shown[j]->frameGeometry());
          return false;
        }
      }
    }
    return true;
  }

  void ExpectPlaced(const char* when) {
    QString fault;
    // The main window moves its owned windows aside once it stands still.
    QTRY_VERIFY2_WITH_TIMEOUT(Placed(fault), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(when), fault)),
                              kSettle);
  }

 private slots:
  void init() {
    form_ = std::make_unique<TForm1>();
    form_->show();
    // Without a window manager nothing activates a window but the program.
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }

  void cleanup() { form_.reset(); }

  // Where the form puts it, 193,108, where the screen holds it there;
  // moved, and made smaller where the screen is smaller, onto the work
  // area where it would pass an edge.
  void theMainWindowOpensOnTheWorkArea() {
    const QRect work = WorkArea();
    const QRect main = form_->frameGeometry();
    QVERIFY2(work.contains(main), qPrintable(Describe(main) + QStringLiteral(" on ") + Describe(work)));
    if (work.contains(QRect(QPoint(kFormLeft, kFormTop), main.size()))) {
      QCOMPARE(main.topLeft(), QPoint(kFormLeft, kFormTop));
    }
    // The wide view passes no edge either.
    PressInMain(Qt::Key_F3);
    QVERIFY2(work.contains(form_->frameGeometry()), qPrintable(Describe(form_->frameGeometry())));
  }

  void everyOwnedWindowStandsOffTheMainOneInBothViews() {
    // A number for the windows to show.
    for (const Qt::Key key : {Qt::Key_2, Qt::Key_5, Qt::Key_5}) QTest::keyClick(form_->windowHandle(), key);
    QCOMPARE(form_->findChild<QLineEdit*>(QStringLiteral("LabeledEdit1"))->text(), QStringLiteral("255"));
    for (const OwnedForm* form : kOwnedForms) {
      Open(*form);
      ExpectPlaced(qPrintable(QStringLiteral("opened ") + ToQString(form->title)));
    }
    QCOMPARE(Shown().size(), std::size(kOwnedForms));
    PressInMain(Qt::Key_F3);
    QCOMPARE(form_->width(), LayoutOf(ViewMode::AllSystems).clientWidth);
    ExpectPlaced("the wide view");
    if (const QString file = qEnvironmentVariable("RADIXON_SCREENSHOT"); !file.isEmpty()) {
      QCoreApplication::processEvents();
      for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) window->repaint();
      }
      const QPixmap screen = form_->screen()->grabWindow(0);
      QVERIFY(!screen.isNull());
      QVERIFY(screen.save(file));
    }

    // Dragged over the first of them, the main window sends it aside.
    PressInMain(Qt::Key_F2);
    const QRect first = Shown().front()->frameGeometry();
    const QRect work = WorkArea();
    const QSize size = form_->frameGeometry().size();
    const QPoint over(std::clamp(first.x(), work.left(), work.right() + 1 - size.width()),
                      std::clamp(first.y(), work.top(), work.bottom() + 1 - size.height()));
    QVERIFY(QRect(over, size).intersects(first));
    form_->move(over);
    QTRY_COMPARE_WITH_TIMEOUT(form_->frameGeometry().topLeft(), over, kSettle);
    ExpectPlaced("the main window moved");
    QCOMPARE(Shown().size(), std::size(kOwnedForms));
  }
};

QTEST_MAIN(PlacementWindowTest)
#include "placement_window_test.moc"
