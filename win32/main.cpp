// Radixon for Windows: converts a whole number between positional bases 2
// to 16.
#include "latelibraries.h"
#include "tform1.h"

#include <commctrl.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);

  HWND form = CreateForm1(instance);
  if (form == nullptr) return 1;
  ShowWindow(form, show);
  UpdateWindow(form);
  const int code = RunMessageLoop(form);
  // The save dialog or the warning's live region may have started COM.
  StopCom();
  return code;
}
