// What a screen reader needs of the window beyond Qt's own accessible
// interfaces: a new base chosen in the closed selector is heard, and so is
// the warning line when it appears; a worked text is read with its indices
// and exponents apart from their digits.
#pragma once

// Installs the accessible interfaces of BaseSelector, WarningLine and
// StepsText. Call once QApplication exists and before the window is built:
// QApplication installs Qt's own widget interfaces, and the factory
// installed last is asked first.
void InstallAccessibility();
