#include "ownedwindow.h"

#include "form.h"
#include "qtext.h"
#include "stepstext.h"
#include "texts.h"

#include <QAction>
#include <QEvent>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

#include <optional>

namespace {

Rect ToRect(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

// Closes its window when the owner closes: a window owned by another is
// not closed with it by Qt.
class ClosedWithOwner final : public QObject {
 public:
  explicit ClosedWithOwner(QWidget& window) : QObject(&window), window_(window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_.parentWidget() && event->type() == QEvent::Close) window_.close();
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget& window_;
};

QAction* WindowCommand(QWidget& window, std::u16string_view text, const char* name, QKeySequence keys) {
  auto* action = new QAction(ToQString(text), &window);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(keys);
  window.addAction(action);
  return action;
}

}  // namespace

void MakeOwnedWindow(QWidget& window, QWidget& owner, std::u16string_view name, std::u16string_view title,
                     int minimumWidth, int minimumHeight) {
  window.setObjectName(ToQString(name));
  window.setWindowTitle(ToQString(title));
  // A window does not take its owner's font by itself.
  window.setFont(owner.font());
  window.setMinimumSize(minimumWidth, minimumHeight);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
  QObject::connect(escape, &QShortcut::activated, &window, [&window] {
    window.close();
    // Back to the window it was opened from.
    window.parentWidget()->activateWindow();
  });
  owner.installEventFilter(new ClosedWithOwner(window));
}

std::pair<QAction*, QAction*> AddSaveAndPrint(QWidget& window, StepsText& text) {
  QAction* save = WindowCommand(window, texts::kSaveTextCommand, "SaveText", QKeySequence(Qt::CTRL | Qt::Key_S));
  QAction* print = WindowCommand(window, texts::kPrintCommand, "PrintText", QKeySequence(Qt::CTRL | Qt::Key_P));
  text.AddMenuCommands({save, print});
  return {save, print};
}

void OpenBesideOwner(QWidget& window, const QWidget* taken, QWidget& focus) {
  if (!window.isVisible()) {
    const QWidget* owner = window.parentWidget();
    // Not shown yet, the window has no frame of its own: it will get one
    // like its owner's.
    const QRect ownerFrame = owner->frameGeometry();
    const QSize frameExtra = ownerFrame.size() - owner->geometry().size();
    const QSize outer = window.size() + frameExtra;
    std::optional<Rect> takenRect;
    if (taken != nullptr && taken->isVisible()) takenRect = ToRect(taken->frameGeometry());
    const Rect place = SecondBesidePlacement(ToRect(ownerFrame), outer.width(), outer.height(),
                                             ToRect(owner->screen()->availableGeometry()), takenRect);
    window.move(place.x, place.y);
    window.show();
  } else {
    window.raise();
  }
  window.activateWindow();
  focus.setFocus();
}
