#include "tform1.h"

#include "dialogprompts.h"
#include "panelcache.h"
#include "qtext.h"
#include "savefilestore.h"
#include "ui_tform1.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QIcon>
#include <QStyle>
#include <QStyleOptionFrame>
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
      if (input[i] == u'\r' || input[i] == u'\n') {
        input.remove(i, 1);
        if (i < pos) --pos;
      }
    }
    return Acceptable;
  }
};

// Liberation Sans has Arial's metrics, which the layout was measured in;
// the others stand in where it is missing.
QFont WindowFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                    QStringLiteral("Arial"), QStringLiteral("DejaVu Sans Condensed")});
  font.setPixelSize(11);
  return font;
}

// Every rendering in the resource. Its sizes come from the build, which
// decides what the resource holds; listing the resource instead would cost
// time at every start.
QIcon ProgramIcon() {
  QIcon icon;
  for (const int size : {RADIXON_ICON_SIZES}) {
    icon.addFile(QStringLiteral(":/icons/radixon-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

// Widens a label whose caption is wider than its box; left and top stay.
void FitCaption(QLabel* label) {
  const int needed = label->fontMetrics().horizontalAdvance(label->text());
  if (needed > label->width()) label->resize(needed, label->height());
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

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent),
      ui_(std::make_unique<Ui::TForm1>()),
      savePrompts_(MakeDialogPrompts(this)),
      resultsStore_(MakeFileStore()),
      display_(ReadoutFor({}, SourceBase)) {
  ui_->setupUi(this);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowIcon(ProgramIcon());

  const QFont font = WindowFont();
  setFont(font);
  // Menus are windows of their own and do not inherit the window's font.
  ui_->N1->setFont(font);
  ui_->N3->setFont(font);

  fields_ = {ui_->Edit1,  ui_->Edit2,  ui_->Edit3,  ui_->Edit4,  ui_->Edit5,  ui_->Edit6,  ui_->Edit7,
             ui_->Edit8,  ui_->Edit9,  ui_->Edit10, ui_->Edit11, ui_->Edit12, ui_->Edit13, ui_->Edit14,
             ui_->Edit15, ui_->Edit16, ui_->Edit17, ui_->Edit18, ui_->Edit19};
  captions_ = {ui_->Label7,  ui_->Label8,  ui_->Label9,  ui_->Label10, ui_->Label11,
               ui_->Label12, ui_->Label13, ui_->Label14, ui_->Label15, ui_->Label16,
               ui_->Label17, ui_->Label18, ui_->Label19, ui_->Label20, ui_->Label21,
               ui_->Label3,  ui_->Label4,  ui_->Label5,  ui_->Label6};

  for (QAction* action : ui_->N1->actions()) {
    if (action->isSeparator()) action->setObjectName(QStringLiteral("N6"));
  }
  auto* views = new QActionGroup(this);
  views->addAction(ui_->N4);
  views->addAction(ui_->N5);

  // The application's own style underneath, whatever the user chose.
  auto* panels = new PanelCacheStyle(QApplication::style()->name());
  panels->setParent(this);
  for (QLineEdit* edit : centralWidget()->findChildren<QLineEdit*>()) {
    edit->setStyle(panels);
    edit->setAttribute(Qt::WA_OpaquePaintEvent);
  }
  ui_->LabeledEdit1->setValidator(new SingleLineValidator(ui_->LabeledEdit1));
  ui_->Label22->setStyleSheet(QStringLiteral("color: #a40000;"));
  for (QLabel* label : centralWidget()->findChildren<QLabel*>()) {
    if (!label->wordWrap()) FitCaption(label);
  }
  for (std::size_t field = 0; field < kFieldCount; ++field) LevelWithField(captions_[field], fields_[field]);

  FormCreate();

  // Connected after FormCreate, which sets the selector without a change.
  connect(ui_->LabeledEdit1, &QLineEdit::textChanged, this, &TForm1::LabeledEdit1Change);
  connect(ui_->ComboBox1, &QComboBox::currentIndexChanged, this, &TForm1::ComboBox1Change);
  connect(ui_->N2, &QAction::triggered, this, &TForm1::N2Click);
  connect(ui_->N4, &QAction::triggered, this, &TForm1::N4Click);
  connect(ui_->N5, &QAction::triggered, this, &TForm1::N5Click);
  connect(ui_->N7, &QAction::triggered, this, &TForm1::N7Click);
  connect(ui_->N8, &QAction::triggered, this, &TForm1::N8Click);

  move(193, 108);
  ui_->LabeledEdit1->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::SetSavePrompts(std::unique_ptr<SavePrompts> prompts) { savePrompts_ = std::move(prompts); }

void TForm1::SetResultsStore(std::unique_ptr<ResultsStore> store) { resultsStore_ = std::move(store); }

ResultsSnapshot TForm1::Snapshot() const {
  return SnapshotOf(ToU16(ui_->LabeledEdit1->text()), SourceBase, display_.results);
}

void TForm1::FormCreate() {
  ui_->ComboBox1->setCurrentIndex(8);
  ApplyViewMode(ViewMode::MainSystems);
  SourceBase = 10;
}

void TForm1::LabeledEdit1Change(const QString& text) {
  display_ = ReadoutFor(ToU16(text), SourceBase);
  ShowDisplay();
}

void TForm1::ComboBox1Change(int index) {
  if (index < 0) return;
  SourceBase = static_cast<Radix>(kMinRadix + index);
  LabeledEdit1Change(ui_->LabeledEdit1->text());
}

void TForm1::ShowDisplay() {
  // Only the fields of the view are written: fifteen hidden fields would
  // cost a repaint check and accessibility events on every key for nothing.
  for (std::size_t field = 0; field < kFieldCount; ++field) {
    if (!FieldShown(view_, field)) continue;
    fields_[field]->setText(ToQString(display_.FieldText(field)));
    // A long rendering is wider than its field: keep its leading digits and
    // its sign in view.
    fields_[field]->setCursorPosition(0);
  }
  ui_->Label22->ShowWarning(ToQString(display_.warning));
}

void TForm1::ApplyViewMode(ViewMode mode) {
  view_ = mode;
  const ViewLayout layout = LayoutOf(mode);
  ui_->N4->setChecked(layout.mainSystemsChecked);
  ui_->N5->setChecked(layout.allSystemsChecked);
  setFixedSize(layout.clientWidth, kClientHeight + menuBar()->sizeHint().height());
  for (std::size_t field = 0; field < kFieldCount; ++field) {
    const bool shown = FieldShown(mode, field);
    fields_[field]->setVisible(shown);
    captions_[field]->setVisible(shown);
  }
  ui_->Label2->setText(ToQString(layout.label2Caption));
  FitCaption(ui_->Label2);
  ShowDisplay();
}

void TForm1::N2Click() { close(); }

void TForm1::N4Click() { ApplyViewMode(ViewMode::MainSystems); }

void TForm1::N5Click() { ApplyViewMode(ViewMode::AllSystems); }

void TForm1::N7Click() { SaveResults(Snapshot(), *savePrompts_, *resultsStore_); }

void TForm1::N8Click() {
  // The lines of the results file, as typed (no "?" for characters that
  // Windows-1251 lacks), so all fifteen bases paste in one step.
  QApplication::clipboard()->setText(ToQString(CopyText(LinesOf(Snapshot()), u"\n")));
}
