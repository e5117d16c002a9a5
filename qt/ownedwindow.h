// What the windows the main window owns ("Ход решения", "Вычисления") do
// alike in the Qt edition.
#pragma once

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

// Shows Window beside its owner, on the side that Taken (the other owned
// window, when shown) leaves free and inside the owner's screen, or only
// raises it when it is shown already; activates it with the focus on Focus.
void OpenBesideOwner(QWidget& window, const QWidget* taken, QWidget& focus);
