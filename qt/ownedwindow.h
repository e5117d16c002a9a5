// What every window the main window owns ("Ход решения", "Вычисления") does
// in the Qt edition, written once: made from its form (form.h), it opens
// where the placement rule puts it, off the main window and the other open
// windows and on the screen's work area, and moves aside when the main
// window comes over it; Escape closes it back to the main window, and it
// closes with it; its controls grow with it as the form says; «Словами»
// switches its worked text to words; its text follows a burst of changes
// once, after the last; Ctrl+S and Ctrl+P save and print the text as it is
// shown, its lines broken at the file's width whatever the window's, or
// say why there is nothing to (noresult.h); its help key, where its form
// has one, shows its short help.
//
// Use: a window derives from OwnedWindow, gives it its form, and says what
// it shows (Update) and the title its pages print under (Title).
#pragma once

#include "drawn.h"
#include "form.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

QT_BEGIN_NAMESPACE
class QTimer;
QT_END_NAMESPACE

class FileStore;
class HelpPrompt;
class PrintPrompt;
class SavePrompts;
class StepsText;
struct CommandSeams;

class OwnedWindow : public QWidget {
  Q_OBJECT

 public:
  ~OwnedWindow() override;

  // Shows the window where the placement rule opens it among the other
  // open windows of its owner (which the rule may move or make smaller), on
  // the work area of the owner's screen, or only raises it when it is shown
  // already; activates it with the focus where the form puts it.
  void Open();

  // Where the window stands and the sizes the placement rule may give it:
  // the form's first size and its smallest, with the window's frame.
  [[nodiscard]] placement::OwnedWindow Standing() const;
  // Puts the window's frame at Frame.
  void SetFrame(const Rect& frame);
  // Which of its owner's windows opened last, for the rule's order: larger
  // for a later opening.
  [[nodiscard]] std::uint64_t Opening() const { return opening_; }

  // The text as copied: the core's lines as the window shows them, LF
  // between them, in words while «Словами» is on.
  [[nodiscard]] QString Text() const;
  // The lines as saved and printed: the same, broken at kFileLineWidth.
  [[nodiscard]] std::vector<DrawnLine> FileLines() const;
  // The title line of a printed page.
  [[nodiscard]] virtual QString Title() const = 0;

  // Replace the save command's dialogs and file system, and the print
  // dialog, so that tests can answer them. A window that shares its
  // owner's replaces its owner's.
  void SetSavePrompts(std::unique_ptr<SavePrompts> prompts);
  void SetFileStore(std::unique_ptr<FileStore> store);
  void SetPrintPrompt(std::unique_ptr<PrintPrompt> prompt);
  // Replaces the message box of the window's help, for a form with one.
  void SetHelpPrompt(std::unique_ptr<HelpPrompt> prompt);

  // "Сохранить…" (Ctrl+S): FileLines through the save command, as they
  // stand even right after a change; for a text that holds no result, no
  // dialog but the message why.
  void Save();
  // "Печать…" (Ctrl+P): FileLines as drawn, under its title, on the
  // printer the user chooses; or, as for the save, why not.
  void Print();
  // The help key: the form's help through the help prompt.
  void ShowHelp();

 protected:
  // Makes the window of Form owned by Owner, not modal, hidden. Its save
  // and print ask and write through Shared, its owner's, or through its
  // own dialogs over itself when Shared is null.
  OwnedWindow(QWidget* owner, const OwnedForm& form, CommandSeams* shared = nullptr);

  // Shows what the window shows now.
  virtual void Update() = 0;
  // Why what the window holds is no result to save or print, as the
  // text shown says (Steps::noResult); a window whose text waits on work in
  // hand says so in its place.
  [[nodiscard]] virtual std::u16string NoResult() const;
  // Asks for an update once the events at hand are handled: a burst of
  // keys already queued is handled first, and then one update shows the
  // last state.
  void UpdateLater();
  // Updates at once, in place of an update asked for.
  void UpdateNow();

  // Returns control Index of the form, as made.
  template <typename Control>
  [[nodiscard]] Control* ControlAt(std::size_t index) const {
    return static_cast<Control*>(controls_[index]);
  }
  // Returns the base chosen in the form's base list, for a form with one.
  [[nodiscard]] Radix ListBase() const;
  [[nodiscard]] StepsText& WorkedText() const { return *text_; }

  void resizeEvent(QResizeEvent* event) override;

 private:
  const OwnedForm& form_;
  // In the order of the form's controls.
  std::vector<QWidget*> controls_;
  StepsText* text_ = nullptr;
  std::size_t list_ = 0;
  QTimer* update_ = nullptr;
  std::unique_ptr<CommandSeams> ownSeams_;
  CommandSeams& seams_;
  // Null for a form without help.
  std::unique_ptr<HelpPrompt> help_;
  std::uint64_t opening_ = 0;
};

// Moves the open windows Owner owns that it now covers, or that have left
// its screen's work area, aside as the placement rule has it: after Owner
// has moved or changed size.
void MoveAsideFrom(const QWidget& owner);
