#include "warningline.h"

#include "colours.h"

#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

namespace {

Rgb RgbOf(const QColor& colour) {
  return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
          static_cast<std::uint8_t>(colour.blue())};
}

// Whether the system asks for high contrast. Qt says so from 6.10 on; before
// that it reports nothing, and a high-contrast theme shows only through its
// own colours.
bool HighContrast() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
  return QGuiApplication::styleHints()->accessibility()->contrastPreference() == Qt::ContrastPreference::HighContrast;
#else
  return false;
#endif
}

}  // namespace

WarningLine::WarningLine(QWidget* parent) : QLabel(parent) { UpdateColour(); }

void WarningLine::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  // A new palette or style may bring another background: a system theme
  // switched to dark while the program runs.
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) UpdateColour();
}

void WarningLine::UpdateColour() {
  // The theme's own text colour, as the window around it has it: this
  // label's own is the warning's once set.
  const QPalette theme = parentWidget() != nullptr ? parentWidget()->palette() : QGuiApplication::palette();
  const Rgb colour = WarningColour(RgbOf(palette().color(backgroundRole())), RgbOf(theme.color(QPalette::WindowText)),
                                   HighContrast());
  const QColor text(colour.red, colour.green, colour.blue);
  // Setting the palette sends another change, which then finds it done.
  if (palette().color(foregroundRole()) == text) return;
  QPalette changed = palette();
  changed.setColor(foregroundRole(), text);
  setPalette(changed);
}

void WarningLine::ShowWarning(const QString& warning) {
  if (warning == text() && isHidden() == warning.isEmpty()) return;
  hide();
  setText(warning);
  setVisible(!warning.isEmpty());
}
