#include "tform1.h"

#include "aboutbox.h"
#include "accessibility.h"
#include "baseselector.h"
#include "calculatorwindow.h"
#include "controls.h"
#include "filestore.h"
#include "panelcache.h"
#include "ownedwindow.h"
#include "programicon.h"
#include "startup.h"
#include "qtext.h"
#include "stepswindow.h"
#include "textprint.h"
#include "warningline.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

#include <map>

namespace {

// Liberation Sans has Arial's metrics, which the layout was measured in;
// the others stand in where it is missing.
QFont WindowFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                    QStringLiteral("Arial"), QStringLiteral("DejaVu Sans Condensed")});
  font.setPixelSize(kFontPixelHeight);
  return font;
}

// Returns the top of the line of text in Field, from the field's top: a
// line edit centres its line in the box inside its frame and text margins,
// rounding half a pixel down (as QLineEdit::paintEvent does), which a label
// centring the same font in the same box does not.
int TextLineTop(const QLineEdit* field) {
  QStyleOptionFrame frame;
  frame.initFrom(field);
  frame.rect = field->rect();
  frame.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, field) : 0;
  const QRect box = field->style()
                        ->subElementRect(QStyle::SE_LineEditContents, &frame, field)
                        .marginsRemoved(field->textMargins());
  return box.y() + (box.height() - field->fontMetrics().height() + 1) / 2;
}

// Puts a caption's text on the line of its field's text. The caption keeps
// its top where the form has it; its text starts lower by a margin.
void LevelWithField(QLabel* caption, const QLineEdit* field) {
  const int margin = field->y() + TextLineTop(field) - caption->y();
  caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  caption->setContentsMargins(0, margin, 0, 0);
  caption->resize(caption->width(), margin + caption->fontMetrics().height());
}

Rect ToRect(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

// How long the window must stand still before the windows it owns move out
// from under it: while it is dragged they stay where they are.
constexpr int kAsideDelayMs = 250;

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent),
      seams_(this),
      aside_(new QTimer(this)),
      readout_(ReadoutFor({}, SourceBase)) {
  setObjectName(ToQString(kFormName));
  setWindowTitle(ToQString(kFormTitle));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowIcon(ProgramIcon());
  setFont(WindowFont());

  {
    // Without it each line edit would load the system's default font first.
    const ApplicationFontWhileBuilding windowFont(font());
    BuildControls();
    BuildMenus();
  }

  FormCreate();

  // Connected after FormCreate, which sets the selector without a change.
  connect(input_, &QLineEdit::textChanged, this, &TForm1::LabeledEdit1Change);
  connect(baseList_, &QComboBox::currentIndexChanged, this, &TForm1::ComboBox1Change);
  connect(ActionFor(Command::Exit), &QAction::triggered, this, &TForm1::N2Click);
  connect(ActionFor(Command::MainSystems), &QAction::triggered, this, &TForm1::N4Click);
  connect(ActionFor(Command::AllSystems), &QAction::triggered, this, &TForm1::N5Click);
  connect(ActionFor(Command::Save), &QAction::triggered, this, &TForm1::N7Click);
  connect(ActionFor(Command::Copy), &QAction::triggered, this, &TForm1::N8Click);
  connect(ActionFor(Command::About), &QAction::triggered, this, [this] { ShowAboutBox(this); });
  connect(ActionFor(kStepsForm.opens), &QAction::triggered, this, &TForm1::N10Click);
  connect(ActionFor(kCalculatorForm.opens), &QAction::triggered, this, &TForm1::N13Click);

  aside_->setSingleShot(true);
  aside_->setInterval(kAsideDelayMs);
  connect(aside_, &QTimer::timeout, this, [this] { MoveAsideFrom(*this); });

  move(kFormLeft, kFormTop);
  input_->setFocus();
}

void TForm1::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  aside_->start();
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Only now has the window the frame the platform gives it, which the
  // form's place is the place of.
  if (placed_) return;
  placed_ = true;
  PlaceOnWorkArea(QPoint(kFormLeft, kFormTop));
}

void TForm1::PlaceOnWorkArea(QPoint frameAt) {
  const QRect frame(frameAt, frameGeometry().size());
  const Rect on = placement::OnWorkArea(ToRect(frame), ToRect(screen()->availableGeometry()));
  if (on.width < frame.width() || on.height < frame.height()) {
    setFixedSize(size() - QSize(frame.width() - on.width, frame.height() - on.height));
  }
  if (QPoint(on.x, on.y) != frameGeometry().topLeft()) move(on.x, on.y);
}

// Every control of the form in its order, so that the Tab order and what a
// screen reader finds follow the form.
void TForm1::BuildControls() {
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("centralwidget"));
  setCentralWidget(central);
  // The application's own style underneath, whatever the user chose.
  auto* panels = new PanelCacheStyle(QApplication::style()->name());
  panels->setParent(this);

  const std::vector<QWidget*> controls = MakeControls(kControls, *central, {kDefaultBase, panels});
  for (std::size_t i = 0; i < kControlCount; ++i) {
    const ControlEntry& entry = kControls[i];
    const auto field = static_cast<std::size_t>(entry.field);
    switch (entry.kind) {
      case ControlKind::Input:
        input_ = static_cast<QLineEdit*>(controls[i]);
        break;
      case ControlKind::ResultField:
        fields_[field] = static_cast<QLineEdit*>(controls[i]);
        break;
      case ControlKind::BaseList:
        baseList_ = static_cast<BaseSelector*>(controls[i]);
        break;
      case ControlKind::Warning:
        warning_ = static_cast<WarningLine*>(controls[i]);
        break;
      case ControlKind::Text:
        label2_ = static_cast<QLabel*>(controls[i]);
        break;
      case ControlKind::Caption:
        if (IsBaseCaption(entry)) captions_[field] = static_cast<QLabel*>(controls[i]);
        break;
      // The worked text, the check boxes and the expression belong to the
      // other windows alone.
      case ControlKind::StepsText:
      case ControlKind::CheckBox:
      case ControlKind::Expression:
        break;
    }
  }
  for (std::size_t field = 0; field < kFieldCount; ++field) LevelWithField(captions_[field], fields_[field]);
}

void TForm1::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(ToQString(kMenuBarName));
  std::map<int, QActionGroup*> groups;
  for (const MenuEntry& menuEntry : kMenus) {
    auto* menu = new QMenu(ToQString(menuEntry.text), bar);
    menu->setObjectName(ToQString(menuEntry.name));
    // Menus are windows of their own and do not inherit the window's font.
    menu->setFont(font());
    for (const MenuItem& item : menuEntry.items) {
      QAction* action = item.Separator() ? menu->addSeparator() : menu->addAction(ToQString(item.text));
      action->setObjectName(ToQString(item.name));
      if (!item.shortcut.Empty()) {
        action->setShortcut(QKeySequence(ToQString(ShortcutText(item.shortcut)), QKeySequence::PortableText));
      }
      if (item.checkGroup > 0) {
        QActionGroup*& group = groups[item.checkGroup];
        if (group == nullptr) group = new QActionGroup(this);
        action->setCheckable(true);
        group->addAction(action);
      }
      if (item.command != Command::None) actions_[static_cast<std::size_t>(item.command)] = action;
    }
    bar->addMenu(menu);
  }
}

QAction* TForm1::ActionFor(Command command) const { return actions_[static_cast<std::size_t>(command)]; }

void TForm1::ShareCommands(QWidget* window) const {
  for (const Command command : kOwnedWindowCommands) window->addAction(ActionFor(command));
}

TForm1::~TForm1() = default;

void TForm1::SetSavePrompts(std::unique_ptr<SavePrompts> prompts) { seams_.savePrompts = std::move(prompts); }

void TForm1::SetFileStore(std::unique_ptr<FileStore> store) { seams_.fileStore = std::move(store); }

void TForm1::SetPrintPrompt(std::unique_ptr<PrintPrompt> prompt) { seams_.printPrompt = std::move(prompt); }

ResultsSnapshot TForm1::Snapshot() const {
  return SnapshotOf(ToU16(input_->text()), SourceBase, readout_.results);
}

void TForm1::FormCreate() {
  baseList_->setCurrentIndex(BaseListIndex(kDefaultBase));
  ApplyViewMode(ViewMode::MainSystems);
  SourceBase = kDefaultBase;
}

void TForm1::LabeledEdit1Change(const QString& text) {
  readout_ = ReadoutFor(ToU16(text), SourceBase);
  ShowReadout();
  // The steps work from the same reading of the input, after the fields
  // are drawn.
  if (steps_ != nullptr) steps_->Follow(readout_);
}

void TForm1::ComboBox1Change(int index) {
  if (index < 0) return;
  SourceBase = BaseAtListIndex(index);
  LabeledEdit1Change(input_->text());
}

void TForm1::ShowReadout() {
  // Only the fields of the view are written: fifteen hidden fields would
  // cost a repaint check and accessibility events on every key for nothing.
  for (std::size_t field = 0; field < kFieldCount; ++field) {
    if (!FieldShown(view_, field)) continue;
    fields_[field]->setText(ToQString(readout_.FieldText(field)));
    // A long rendering is wider than its field: keep its leading digits and
    // its sign in view.
    fields_[field]->setCursorPosition(0);
  }
  warning_->ShowWarning(ToQString(readout_.warning));
}

void TForm1::ApplyViewMode(ViewMode mode) {
  view_ = mode;
  const ViewLayout layout = LayoutOf(mode);
  ActionFor(Command::MainSystems)->setChecked(layout.mainSystemsChecked);
  ActionFor(Command::AllSystems)->setChecked(layout.allSystemsChecked);
  setFixedSize(layout.clientWidth, kClientHeight + menuBar()->sizeHint().height());
  for (std::size_t field = 0; field < kFieldCount; ++field) {
    const bool shown = FieldShown(mode, field);
    fields_[field]->setVisible(shown);
    captions_[field]->setVisible(shown);
  }
  label2_->setText(ToQString(layout.label2Caption));
  FitCaption(*label2_);
  ShowReadout();
  // Wider, the window may pass the screen's edge or come over the windows
  // it owns.
  if (placed_) PlaceOnWorkArea(frameGeometry().topLeft());
  MoveAsideFrom(*this);
}

void TForm1::N2Click() { close(); }

void TForm1::N4Click() { ApplyViewMode(ViewMode::MainSystems); }

void TForm1::N5Click() { ApplyViewMode(ViewMode::AllSystems); }

void TForm1::N7Click() { SaveResults(Snapshot(), *seams_.savePrompts, *seams_.fileStore); }

void TForm1::N8Click() {
  // The lines of the results file, as typed (no "?" for characters that
  // Windows-1251 lacks), so all fifteen bases paste in one step.
  QApplication::clipboard()->setText(ToQString(CopyText(LinesOf(Snapshot()), u"\n")));
}

void TForm1::N10Click() {
  // Made at the first F7: a program that never shows the steps never works
  // them out.
  if (steps_ == nullptr) {
    steps_ = new StepsWindow(this, readout_, seams_);
    ShareCommands(steps_);
  }
  steps_->Open();
}

void TForm1::N13Click() {
  // Made at the first F8: until then the calculations cost nothing.
  if (calculator_ == nullptr) {
    calculator_ = new CalculatorWindow(this);
    ShareCommands(calculator_);
  }
  calculator_->Open();
}
