// Start-up of the application, shared by main() and the tests.
#pragma once

class QCoreApplication;

// Loads Qt's own Russian translations, so that the standard dialogs and the
// input field's context menu speak the window's language. Returns whether
// they were found.
bool InstallRussianTranslations(QCoreApplication& app);
