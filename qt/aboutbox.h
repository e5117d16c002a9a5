// The About box: the lines the core composes, under the program's icon,
// with a button for Qt's own about box, as Qt programs offer it.
#pragma once

#include <functional>

class QMessageBox;
class QWidget;

// Shows Qt's own about box over a window; tests put a recorder in its place,
// since that box waits for its answer.
using AboutQtShower = std::function<void(QWidget* parent)>;

// Shows Qt's own about box over Parent, and waits until it is closed.
void ShowQtsAboutBox(QWidget* parent);

// Opens the About box over Parent's window and returns at once; the box
// deletes itself when closed. Its "О Qt" button closes it and then calls
// ShowQt.
QMessageBox* ShowAboutBox(QWidget* parent, AboutQtShower showQt = ShowQtsAboutBox);
