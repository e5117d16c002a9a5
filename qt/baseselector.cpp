#include "baseselector.h"

#include "form.h"
#include "qtext.h"

BaseSelector::BaseSelector(QWidget* parent) : QComboBox(parent) {
  for (int index = 0; index < kBaseItemCount; ++index) addItem(ToQString(BaseItemText(index)));
}
