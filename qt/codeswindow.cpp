#include "codeswindow.h"

#include "codes.h"
#include "panelcache.h"
#include "qtext.h"
#include "stepstext.h"
#include "warningline.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <span>

namespace {

// The kind list holds the kinds in CodeKind's order.
CodeKind KindAt(int index) { return static_cast<CodeKind>(std::max(index, 0)); }

}  // namespace

CodesWindow::CodesWindow(QWidget* owner) : OwnedWindow(owner, kCodesForm) {
  kind_ = ControlAt<QComboBox>(ControlIndex(kCodesControls, u"ComboBox4"));
  width_ = ControlAt<QComboBox>(ControlIndex(kCodesControls, u"ComboBox5"));
  input_ = ControlAt<QLineEdit>(ControlIndex(kCodesControls, u"Edit21"));
  warning_ = ControlAt<WarningLine>(ControlIndex(kCodesControls, u"Label30"));
  // Its frame from a cache, as the main window's input has it: redrawn
  // with every key, Qt's own antialiased frame costs more than the codes.
  auto* panels = new PanelCacheStyle(QApplication::style()->name());
  panels->setParent(this);
  input_->setStyle(panels);
  input_->setAttribute(Qt::WA_OpaquePaintEvent);
  connect(input_, &QLineEdit::textChanged, this, &CodesWindow::UpdateLater);
  connect(input_, &QLineEdit::returnPressed, this, &CodesWindow::GoToMistake);
  connect(kind_, &QComboBox::currentIndexChanged, this, [this] {
    ShowWidths();
    UpdateLater();
  });
  connect(width_, &QComboBox::currentIndexChanged, this, &CodesWindow::UpdateLater);
  // The help of the first kind, before anything is typed.
  UpdateNow();
}

QString CodesWindow::Title() const {
  return ToQString(CodesTitle(KindAt(kind_->currentIndex()), WidthBits(), ToU16(input_->text())));
}

unsigned CodesWindow::WidthBits() const {
  const std::span<const unsigned> widths = CodeWidths(KindAt(kind_->currentIndex()));
  const int index = width_->currentIndex();
  return index >= 0 && static_cast<std::size_t>(index) < widths.size() ? widths[static_cast<std::size_t>(index)] : 0;
}

void CodesWindow::ShowWidths() {
  // Refilled without a change of its own: the kind's change updates once.
  const QSignalBlocker quiet(width_);
  width_->clear();
  for (const std::u16string_view name : CodeWidthNames(KindAt(kind_->currentIndex()))) {
    width_->addItem(ToQString(name));
  }
  width_->setEnabled(width_->count() > 0);
}

void CodesWindow::Update() {
  Codes codes = CodesShown(KindAt(kind_->currentIndex()), WidthBits(), ToU16(input_->text()));
  errorAt_ = codes.errorAt;
  // A mistake shows its line and nothing else: never the codes of the
  // input as it stood before.
  warning_->ShowWarning(ToQString(codes.error));
  WorkedText().ShowSteps(codes.steps);
}

void CodesWindow::GoToMistake() {
  // The mistake of the input as it stands, even right after a key.
  UpdateNow();
  if (errorAt_) input_->setCursorPosition(static_cast<int>(*errorAt_));
}
