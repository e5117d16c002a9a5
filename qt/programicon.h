// The icon of every window of the program.
#pragma once

#include <QIcon>

// Every rendering the build gave the program (iconpixels.h), without
// decoding an image.
QIcon ProgramIcon();
