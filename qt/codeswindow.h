// The window "Коды" in Qt: a number, a code, an operation or an address
// typed in, read as the kind and width chosen in its lists, and worked out
// by the core into the codes with their steps, drawn as the other windows
// of worked text draw theirs; the empty window shows what its kind reads.
// It works only when its own input or lists change, after the change is
// drawn, once for a burst of them.
#pragma once

#include "ownedwindow.h"

#include <cstddef>
#include <optional>

QT_BEGIN_NAMESPACE
class QComboBox;
class QLineEdit;
QT_END_NAMESPACE

class WarningLine;

// TCodesForm, made from kCodesForm; its save and print ask through dialogs
// of its own.
class CodesWindow final : public OwnedWindow {
  Q_OBJECT

 public:
  explicit CodesWindow(QWidget* owner);

  // The title line of a printed page: the input, the kind and its width.
  [[nodiscard]] QString Title() const override;

 private:
  // Works out the input as it is now and shows it.
  void Update() override;
  // Puts the widths of the kind chosen into the width list, on its
  // default; the list is off for a kind without widths.
  void ShowWidths();
  // Enter in the input: the caret to where the mistake shown stands.
  void GoToMistake();
  [[nodiscard]] unsigned WidthBits() const;

  QComboBox* kind_ = nullptr;
  QComboBox* width_ = nullptr;
  QLineEdit* input_ = nullptr;
  WarningLine* warning_ = nullptr;
  // Where the mistake shown stands in the input, in UTF-16 units.
  std::optional<std::size_t> errorAt_;
};
