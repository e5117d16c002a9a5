#include "baseselector.h"

#include "form.h"
#include "qtext.h"

BaseSelector::BaseSelector(QWidget* parent, Radix lastBase) : QComboBox(parent) {
  const int count = BaseItemCount(lastBase);
  for (int index = 0; index < count; ++index) addItem(ToQString(BaseItemText(index)));
}
