// The windows Radixon's start-up is measured against: plain Qt widgets with
// no behaviour.
#pragma once

#include "form.h"
#include "qtext.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>

// The form's widgets and menus as plain Qt widgets, with no behaviour, all
// of them shown in the form's full size, as a form file's generated code
// would build them.
class BareWindow : public QMainWindow {
 public:
  BareWindow() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    for (const ControlEntry& entry : kControls) {
      QWidget* control = nullptr;
      if (entry.kind == ControlKind::Input || entry.kind == ControlKind::ResultField) {
        control = new QLineEdit(ToQString(entry.caption), central);
      } else if (entry.kind == ControlKind::BaseList) {
        auto* list = new QComboBox(central);
        for (int index = 0; index < kBaseItemCount; ++index) list->addItem(ToQString(BaseItemText(index)));
        control = list;
      } else {
        control = new QLabel(ToQString(CaptionOf(entry)), central);
      }
      control->setGeometry(entry.rect.x, entry.rect.y, entry.rect.width, entry.rect.height);
    }
    for (const MenuEntry& menuEntry : kMenus) {
      QMenu* menu = menuBar()->addMenu(ToQString(menuEntry.text));
      for (const MenuItem& item : menuEntry.items) {
        if (item.Separator()) {
          menu->addSeparator();
        } else {
          menu->addAction(ToQString(item.text))->setShortcut(QKeySequence(ToQString(ShortcutText(item.shortcut))));
        }
      }
    }
    resize(kWideClientWidth, kClientHeight + menuBar()->sizeHint().height());
  }
};

// The least a Qt Widgets program shows: a main window holding one line edit.
class OneEditWindow : public QMainWindow {
 public:
  OneEditWindow() { setCentralWidget(new QLineEdit(this)); }
};
