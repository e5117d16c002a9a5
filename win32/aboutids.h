// The names of the About box's resources, shared by about.rc.in and the
// code that shows them (plain #defines: the resource compiler reads them).
#pragma once

#define RADIXON_ABOUT_DIALOG 300
#define RADIXON_LICENCES 301
#define RADIXON_ABOUT_ICON 310
#define RADIXON_ABOUT_TEXT 311
#define RADIXON_LICENCES_CAPTION 312
#define RADIXON_LICENCES_TEXT 313
