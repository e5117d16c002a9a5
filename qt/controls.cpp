#include "controls.h"

#include "baseselector.h"
#include "qtext.h"
#include "stepstext.h"
#include "warningline.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

namespace {

// Keeps a pasted line break out of the single-line number, whichever way the
// text arrived (keys, paste, drop). Qt forgets the undo history when a
// validator edits the text, so only a paste that carried line breaks cannot
// be undone.
class SingleLineValidator final : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& input, int& pos) const override {
    for (qsizetype i = input.size(); i-- > 0;) {
      if (DroppedFromInput(input[i].unicode())) {
        input.remove(i, 1);
        if (i < pos) --pos;
      }
    }
    return Acceptable;
  }
};

// Makes Control no narrower than Needed: a window that places its controls
// again when it is resized keeps them at least this wide.
void Widen(QWidget& control, int needed) {
  if (needed > control.width()) control.setMinimumWidth(needed);
}

QLineEdit* MakeLineEdit(const ControlEntry& entry, QWidget& parent, const ControlStart& start) {
  auto* edit = new QLineEdit(ToQString(CaptionOf(entry)), &parent);
  if (entry.kind == ControlKind::Expression) return edit;
  edit->setReadOnly(entry.kind == ControlKind::ResultField);
  if (start.fieldStyle != nullptr) {
    edit->setStyle(start.fieldStyle);
    // Its frame, drawn from the style's cache, covers the whole box.
    edit->setAttribute(Qt::WA_OpaquePaintEvent);
  }
  if (entry.kind == ControlKind::Input) edit->setValidator(new SingleLineValidator(edit));
  return edit;
}

QWidget* MakeControl(std::span<const ControlEntry> controls, std::size_t index, QWidget& parent,
                     const ControlStart& start) {
  const ControlEntry& entry = controls[index];
  switch (entry.kind) {
    case ControlKind::Warning: {
      auto* warning = new WarningLine(&parent);
      warning->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      warning->setWordWrap(true);
      warning->hide();
      return warning;
    }
    case ControlKind::Input:
    case ControlKind::Expression:
    case ControlKind::ResultField: {
      QLineEdit* edit = MakeLineEdit(entry, parent, start);
      edit->setAccessibleName(ToQString(AccessibleNameOf(controls, index)));
      return edit;
    }
    case ControlKind::BaseList: {
      // Named before its first item arrives: see BaseSelector.
      auto* list = new BaseSelector(&parent);
      list->setCurrentIndex(BaseListIndex(start.firstBase));
      list->setAccessibleDescription(ToQString(AccessibleNameOf(controls, index)));
      return list;
    }
    case ControlKind::CheckBox:
      return new QCheckBox(ToQString(CaptionOf(entry)), &parent);
    case ControlKind::StepsText: {
      auto* text = new StepsText(&parent);
      text->setAccessibleName(parent.windowTitle());
      return text;
    }
    case ControlKind::Caption:
    case ControlKind::Text:
      break;
  }
  return new QLabel(ToQString(CaptionOf(entry)), &parent);
}

}  // namespace

std::vector<QWidget*> MakeControls(std::span<const ControlEntry> controls, QWidget& parent, const ControlStart& start) {
  std::vector<QWidget*> made;
  made.reserve(controls.size());
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const ControlEntry& entry = controls[i];
    QWidget* control = MakeControl(controls, i, parent, start);
    control->setObjectName(ToQString(entry.name));
    control->setGeometry(entry.rect.x, entry.rect.y, entry.rect.width, entry.rect.height);
    if (entry.kind == ControlKind::Caption || entry.kind == ControlKind::Text) {
      FitCaption(*static_cast<QLabel*>(control));
    }
    if (entry.kind == ControlKind::CheckBox) Widen(*control, control->sizeHint().width());
    // The caption leads the keyboard to what is typed into. The other
    // captions stay without a buddy: Qt would then name a base list by its
    // caption, where a screen reader reads its value.
    const bool typedInto = entry.kind == ControlKind::Input || entry.kind == ControlKind::Expression;
    if (typedInto && i > 0 && controls[i - 1].kind == ControlKind::Caption) {
      static_cast<QLabel*>(made[i - 1])->setBuddy(control);
    }
    made.push_back(control);
  }
  return made;
}

void FitCaption(QLabel& label) { Widen(label, label.fontMetrics().horizontalAdvance(label.text())); }
