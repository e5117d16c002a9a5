#include "ownedwindow.h"

#include "controls.h"
#include "dialogprompts.h"
#include "noresult.h"
#include "qtext.h"
#include "stepstext.h"
#include "textprint.h"
#include "texts.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

Rect ToRect(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

// What Window's frame adds to its client area. Without a window manager
// (Xvfb) it is nothing; a window not shown yet has no frame either.
QSize FrameExtraOf(const QWidget& window) { return window.frameGeometry().size() - window.geometry().size(); }

placement::Size FrameSize(Size client, QSize extra) {
  return {client.width + extra.width(), client.height + extra.height()};
}

// In Qt's logical pixels, which the forms' sizes are drawn in at any scale
// factor.
Rect WorkAreaOf(const QWidget& owner) { return ToRect(owner.screen()->availableGeometry()); }

// The windows Owner owns that stand open, in the order they opened.
std::vector<OwnedWindow*> OpenWindowsOf(const QWidget& owner) {
  std::vector<OwnedWindow*> open;
  for (OwnedWindow* window : owner.findChildren<OwnedWindow*>(Qt::FindDirectChildrenOnly)) {
    if (window->isVisible()) open.push_back(window);
  }
  std::sort(open.begin(), open.end(),
            [](const OwnedWindow* a, const OwnedWindow* b) { return a->Opening() < b->Opening(); });
  return open;
}

std::vector<placement::OwnedWindow> StandingOf(const std::vector<OwnedWindow*>& windows) {
  std::vector<placement::OwnedWindow> standing;
  for (const OwnedWindow* window : windows) standing.push_back(window->Standing());
  return standing;
}

// Puts Window's frame, which adds Extra to its client area, at Frame. A
// window's position is its frame's.
void PutFrame(QWidget& window, const Rect& frame, QSize extra) {
  window.resize(frame.width - extra.width(), frame.height - extra.height());
  window.move(frame.x, frame.y);
}

// Moves each of Windows whose frame the rule changed.
void ApplyFrames(const std::vector<OwnedWindow*>& windows, const std::vector<placement::OwnedWindow>& standing,
                 const std::vector<Rect>& frames) {
  for (std::size_t i = 0; i < windows.size(); ++i) {
    if (frames[i] != standing[i].frame) windows[i]->SetFrame(frames[i]);
  }
}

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

// Returns the index of the first of Controls of Kind, or the size of
// Controls.
std::size_t IndexOfKind(std::span<const ControlEntry> controls, ControlKind kind) {
  return static_cast<std::size_t>(
      std::find_if(controls.begin(), controls.end(), [kind](const ControlEntry& entry) { return entry.kind == kind; }) -
      controls.begin());
}

}  // namespace

OwnedWindow::OwnedWindow(QWidget* owner, const OwnedForm& form, CommandSeams* shared)
    : QWidget(owner, Qt::Window),
      form_(form),
      update_(new QTimer(this)),
      ownSeams_(shared != nullptr ? nullptr : std::make_unique<CommandSeams>(this)),
      seams_(shared != nullptr ? *shared : *ownSeams_) {
  setObjectName(ToQString(form.name));
  // Before the controls: the worked text is named by it.
  setWindowTitle(ToQString(form.title));
  // A window does not take its owner's font by itself.
  setFont(owner->font());
  setMinimumSize(form.minimum.width, form.minimum.height);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] {
    close();
    // Back to the window it was opened from.
    parentWidget()->activateWindow();
  });
  owner->installEventFilter(new ClosedWithOwner(*this));

  controls_ = MakeControls(form.controls, *this, {form.firstBase, form.lastBase});
  resize(form.client.width, form.client.height);
  text_ = ControlAt<StepsText>(IndexOfKind(form.controls, ControlKind::StepsText));
  list_ = IndexOfKind(form.controls, ControlKind::BaseList);

  // «Словами» is the check box of its caption in every window of worked
  // text. Words from the start where a screen reader is running; the
  // user's choice is kept while the window is.
  for (std::size_t i = 0; i < form.controls.size(); ++i) {
    if (form.controls[i].kind != ControlKind::CheckBox || form.controls[i].caption != texts::kWordsCheck) continue;
    auto* words = ControlAt<QCheckBox>(i);
    words->setChecked(QAccessible::isActive());
    text_->SetWords(words->isChecked());
    connect(words, &QCheckBox::toggled, text_, &StepsText::SetWords);
  }

  // One zero timer: every change restarts it, so it runs after the events
  // at hand, once, for the last of them.
  update_->setSingleShot(true);
  update_->setInterval(0);
  connect(update_, &QTimer::timeout, this, &OwnedWindow::Update);

  // Window-wide, from every control, and in the text's context menu.
  QAction* save = WindowCommand(*this, texts::kSaveTextCommand, "SaveText", QKeySequence(Qt::CTRL | Qt::Key_S));
  QAction* print = WindowCommand(*this, texts::kPrintCommand, "PrintText", QKeySequence(Qt::CTRL | Qt::Key_P));
  text_->AddMenuCommands({save, print});
  connect(save, &QAction::triggered, this, &OwnedWindow::Save);
  connect(print, &QAction::triggered, this, &OwnedWindow::Print);
  if (!form.help.key.Empty()) {
    help_ = MakeHelpBox(this);
    QAction* help = WindowCommand(*this, form.help.title, "Help",
                                  QKeySequence(ToQString(ShortcutText(form.help.key)), QKeySequence::PortableText));
    connect(help, &QAction::triggered, this, &OwnedWindow::ShowHelp);
  }
}

OwnedWindow::~OwnedWindow() = default;

void OwnedWindow::Open() {
  if (!isVisible()) {
    const QWidget& owner = *parentWidget();
    const std::vector<OwnedWindow*> open = OpenWindowsOf(owner);
    const std::vector<placement::OwnedWindow> standing = StandingOf(open);
    // Not shown yet, the window has no frame of its own: it will get one
    // like its owner's.
    const QSize extra = FrameExtraOf(owner);
    const std::vector<Rect> frames = placement::Opened(WorkAreaOf(owner), ToRect(owner.frameGeometry()), standing,
                                                       FrameSize(form_.client, extra), FrameSize(form_.minimum, extra));
    ApplyFrames(open, standing, frames);
    PutFrame(*this, frames.back(), extra);
    static std::uint64_t openings = 0;
    opening_ = ++openings;
    show();
  } else {
    raise();
  }
  activateWindow();
  controls_[form_.focus]->setFocus();
}

placement::OwnedWindow OwnedWindow::Standing() const {
  const QSize extra = FrameExtraOf(*this);
  return {ToRect(frameGeometry()), FrameSize(form_.client, extra), FrameSize(form_.minimum, extra)};
}

void OwnedWindow::SetFrame(const Rect& frame) { PutFrame(*this, frame, FrameExtraOf(*this)); }

void MoveAsideFrom(const QWidget& owner) {
  const std::vector<OwnedWindow*> open = OpenWindowsOf(owner);
  if (open.empty()) return;
  const std::vector<placement::OwnedWindow> standing = StandingOf(open);
  ApplyFrames(open, standing, placement::MovedAside(WorkAreaOf(owner), ToRect(owner.frameGeometry()), standing));
}

QString OwnedWindow::Text() const { return text_->AllText(); }

void OwnedWindow::SetSavePrompts(std::unique_ptr<SavePrompts> prompts) { seams_.savePrompts = std::move(prompts); }

void OwnedWindow::SetFileStore(std::unique_ptr<FileStore> store) { seams_.fileStore = std::move(store); }

void OwnedWindow::SetPrintPrompt(std::unique_ptr<PrintPrompt> prompt) { seams_.printPrompt = std::move(prompt); }

std::vector<DrawnLine> OwnedWindow::FileLines() const {
  return DrawnLines(text_->ShownSteps(), {kFileLineWidth, text_->Words()});
}

void OwnedWindow::SetHelpPrompt(std::unique_ptr<HelpPrompt> prompt) {
  if (help_) help_ = std::move(prompt);
}

std::u16string OwnedWindow::NoResult() const { return text_->ShownSteps().noResult; }

void OwnedWindow::Save() {
  if (update_->isActive()) UpdateNow();
  if (const std::optional<std::u16string> refused = NothingToSave(NoResult())) {
    seams_.savePrompts->ReportError(*refused);
    return;
  }
  SaveText(DrawnText(FileLines(), u"\n", text_->Words()), *seams_.savePrompts, *seams_.fileStore);
}

void OwnedWindow::Print() {
  if (update_->isActive()) UpdateNow();
  if (const std::optional<std::u16string> refused = NothingToPrint(NoResult())) {
    seams_.printPrompt->ReportError(ToQString(*refused));
    return;
  }
  PrintText(*seams_.printPrompt, Title(), FileLines(), text_->Words());
}

void OwnedWindow::ShowHelp() {
  if (help_) help_->ShowHelp(form_.help.title, form_.help.text);
}

void OwnedWindow::UpdateLater() { update_->start(); }

void OwnedWindow::UpdateNow() {
  update_->stop();
  Update();
}

Radix OwnedWindow::ListBase() const { return BaseAtListIndex(ControlAt<QComboBox>(list_)->currentIndex()); }

void OwnedWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    const Rect rect = FilledRect(form_.controls[i], width(), height(), form_.client);
    controls_[i]->setGeometry(rect.x, rect.y, std::max(rect.width, controls_[i]->minimumWidth()), rect.height);
  }
}
