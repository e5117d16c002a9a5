// The save command's questions as Qt's own save dialog and message boxes.
#pragma once

#include "savecommand.h"

#include <memory>

class QWidget;

// Returns the prompts shown over Parent.
std::unique_ptr<SavePrompts> MakeDialogPrompts(QWidget* parent);
