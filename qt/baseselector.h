// The drop-down list of the bases 2 to 16 that the main window reads its
// input in (ComboBox1) and the steps window converts into (ComboBox2), and
// of the bases 2 to 256 the calculations write their answer in (ComboBox3).
#pragma once

#include "conversion.h"

#include <QComboBox>

// Holds the items "2" to LastBase from the start. Its own class names it
// to the accessibility factory before its first item arrives, whose
// arrival already asks for its accessible interface; an object name would
// come too late for that.
class BaseSelector final : public QComboBox {
  Q_OBJECT

 public:
  explicit BaseSelector(QWidget* parent = nullptr, Radix lastBase = kMaxRadix);
};
