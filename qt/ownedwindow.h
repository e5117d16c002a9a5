// What the windows the main window owns ("Ход решения", "Вычисления") do
// alike in the Qt edition.
#pragma once

#include <QtGlobal>

#include <string_view>
#include <utility>

QT_BEGIN_NAMESPACE
class QAction;
class QWidget;
QT_END_NAMESPACE

class StepsText;

// Makes Window an owned window of Owner named Name, titled Title, in its
// owner's font and no smaller than MinimumWidth by MinimumHeight; Escape
// closes it back to the owner, and it is closed with its owner.
void MakeOwnedWindow(QWidget& window, QWidget& owner, std::u16string_view name, std::u16string_view title,
                     int minimumWidth, int minimumHeight);

// Returns the window-wide "Сохранить…" (Ctrl+S) and "Печать…" (Ctrl+P) of
// Window, which Text's context menu offers too; the caller connects them.
std::pair<QAction*, QAction*> AddSaveAndPrint(QWidget& window, StepsText& text);

// Shows Window beside its owner, on the side that Taken (the other owned
// window, when shown) leaves free and inside the owner's screen, or only
// raises it when it is shown already; activates it with the focus on Focus.
void OpenBesideOwner(QWidget& window, const QWidget* taken, QWidget& focus);
