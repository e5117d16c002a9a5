#include "ownedwindow.h"

#include "form.h"
#include "qtext.h"

#include <QScreen>
#include <QWidget>

#include <optional>

namespace {

Rect ToRect(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

}  // namespace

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
