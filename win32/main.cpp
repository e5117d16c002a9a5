// Radixon for Windows: converts a whole number between positional bases 2
// to 16.
#include "tform1.h"

#include <commctrl.h>
#include <objbase.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  // The save dialog and the accessibility annotations are COM objects.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);

  HWND form = CreateForm1(instance);
  if (form == nullptr) return 1;
  ShowWindow(form, show);
  UpdateWindow(form);
  const int code = RunMessageLoop(form);
  if (SUCCEEDED(com)) CoUninitialize();
  return code;
}
