#include "dialogprompts.h"

#include "filestore.h"
#include "qtext.h"
#include "textprint.h"
#include "texts.h"

#include <QFileDialog>
#include <QMessageBox>

namespace {

class DialogPrompts final : public SavePrompts {
 public:
  explicit DialogPrompts(QWidget* parent) : parent_(parent) {}

  std::optional<std::u16string> AskFileName() override {
    QFileDialog dialog(parent_, ToQString(texts::kSaveDialogTitle));
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(ToQString(texts::kTextFileFilterName));
    // The dialog would ask about the name before ".txt" is added; the
    // command asks itself, about the file it will really write.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return ToU16(dialog.selectedFiles().constFirst());
  }

  bool ConfirmReplace(std::u16string_view fileName) override {
    const auto answer = QMessageBox::question(parent_, ToQString(texts::kProgramName),
                                              ToQString(ReplaceQuestion(fileName)),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer == QMessageBox::Yes;
  }

  void ReportError(std::u16string_view message) override {
    QMessageBox::warning(parent_, ToQString(texts::kProgramName), ToQString(message));
  }

 private:
  QWidget* parent_;
};

class HelpBox final : public HelpPrompt {
 public:
  explicit HelpBox(QWidget* parent) : parent_(parent) {}

  void ShowHelp(std::u16string_view title, std::u16string_view text) override {
    QMessageBox box(QMessageBox::Information, ToQString(title), ToQString(text), QMessageBox::Ok, parent_);
    box.setObjectName(QStringLiteral("HelpBox"));
    // Plain, so that "<=" and "<" stay as typed.
    box.setTextFormat(Qt::PlainText);
    box.exec();
  }

 private:
  QWidget* parent_;
};

}  // namespace

std::unique_ptr<SavePrompts> MakeDialogPrompts(QWidget* parent) {
  return std::make_unique<DialogPrompts>(parent);
}

std::unique_ptr<HelpPrompt> MakeHelpBox(QWidget* parent) { return std::make_unique<HelpBox>(parent); }

CommandSeams::CommandSeams(QWidget* window)
    : savePrompts(MakeDialogPrompts(window)), fileStore(MakeFileStore()), printPrompt(MakePrintDialog(window)) {}

CommandSeams::~CommandSeams() = default;
