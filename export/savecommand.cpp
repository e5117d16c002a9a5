#include "savecommand.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

const QString kCaption = QStringLiteral("Радиксон");

class DialogPrompts final : public SavePrompts {
 public:
  std::optional<QString> AskFileName(QWidget* parent) override {
    QFileDialog dialog(parent, QStringLiteral("Введите имя файла"));
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("Текстовый файл (*.txt)"));
    // The dialog would ask about the name before ".txt" is added; the
    // command asks itself, about the file it will really write.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
  }

  bool ConfirmReplace(QWidget* parent, const QString& fileName) override {
    const auto answer = QMessageBox::question(
        parent, kCaption, QStringLiteral("Файл «%1» уже существует. Заменить его?").arg(fileName),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer == QMessageBox::Yes;
  }

  void ReportError(QWidget* parent, const QString& message) override {
    QMessageBox::warning(parent, kCaption, message);
  }
};

}  // namespace

std::unique_ptr<SavePrompts> MakeDialogPrompts() { return std::make_unique<DialogPrompts>(); }

QString WithTxtSuffix(const QString& path) {
  if (path.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) return path;
  return path + QStringLiteral(".txt");
}

bool SaveResults(QWidget* parent, const ResultsSnapshot& snapshot, SavePrompts& prompts) {
  const std::optional<QString> chosen = prompts.AskFileName(parent);
  if (!chosen || chosen->isEmpty()) return false;

  const QString path = WithTxtSuffix(*chosen);
  const QFileInfo target(path);
  if (target.exists() && !target.isDir() && !prompts.ConfirmReplace(parent, target.fileName())) return false;

  if (const auto error = WriteResultsFile(path, snapshot)) {
    prompts.ReportError(parent, QStringLiteral("Не удалось сохранить файл «%1»: %2")
                                    .arg(QDir::toNativeSeparators(path), error->reason));
    return false;
  }
  return true;
}
