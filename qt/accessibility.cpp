#include "accessibility.h"

#include "baseselector.h"
#include "warningline.h"

#include <QAbstractItemView>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace {

// The base selector as Qt's own combo box interface shows it (the current
// item as its name, the drop-down list as its child, opening the list as
// its action), with the base as a value besides. Orca drops a combo box's
// name change as redundant, and Qt 6.4's combo box has no selection
// interface: a value change is the one way a new base chosen with the
// arrow keys is heard. Qt does not export its combo box interface, so this
// one repeats the little of it that a non-editable combo box uses.
class BaseSelectorAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit BaseSelectorAccessible(QComboBox* selector) : QAccessibleWidget(selector, QAccessible::ComboBox) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  int childCount() const override { return 1; }

  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(selector()->view()) : nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && child->object() == selector()->view() ? 0 : -1;
  }

  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  // On Linux a combo box is named by its current item; its caption is the
  // description, which Orca speaks after the value.
  QString text(QAccessible::Text text) const override {
    if (text == QAccessible::Name || text == QAccessible::Value) return selector()->currentText();
    return QAccessibleWidget::text(text);
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action != showMenuAction() && action != pressAction()) return QAccessibleWidget::doAction(action);
    if (selector()->view()->isVisible()) {
      selector()->hidePopup();
    } else {
      selector()->showPopup();
    }
  }

  QVariant currentValue() const override { return selector()->currentText().toInt(); }

  void setCurrentValue(const QVariant& value) override {
    const int index = selector()->findText(QString::number(value.toInt()));
    if (index >= 0) selector()->setCurrentIndex(index);
  }

  QVariant minimumValue() const override { return selector()->itemText(0).toInt(); }
  QVariant maximumValue() const override { return selector()->itemText(selector()->count() - 1).toInt(); }
  QVariant minimumStepSize() const override { return 1; }

 private:
  QComboBox* selector() const { return static_cast<QComboBox*>(widget()); }
};

// The warning line as a notification: Orca announces one when it comes
// into view. A changed name or description, the alert event and the alert
// role are all ignored or dropped.
class WarningLineAccessible final : public QAccessibleWidget {
 public:
  explicit WarningLineAccessible(QLabel* line) : QAccessibleWidget(line, QAccessible::Notification) {}

  QString text(QAccessible::Text text) const override {
    if (text == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
    return QAccessibleWidget::text(text);
  }
};

// Serves the two controls by their class, which is theirs from the start.
QAccessibleInterface* WindowInterface(const QString& className, QObject* object) {
  if (className == QLatin1StringView(BaseSelector::staticMetaObject.className())) {
    return new BaseSelectorAccessible(static_cast<BaseSelector*>(object));
  }
  if (className == QLatin1StringView(WarningLine::staticMetaObject.className())) {
    return new WarningLineAccessible(static_cast<WarningLine*>(object));
  }
  return nullptr;
}

}  // namespace

void InstallAccessibility() { QAccessible::installFactory(WindowInterface); }
