// What a program made for a later Windows imports: a Windows 10 function of
// user32, Windows 8.1's Shcore and an API set of Windows 8. The check for
// Windows 7 must refuse it; it is never run.
#include <windows.h>

extern "C" {
__declspec(dllimport) UINT WINAPI GetDpiForWindow(HWND window);
__declspec(dllimport) HRESULT WINAPI GetDpiForMonitor(HMONITOR monitor, int type, UINT* x, UINT* y);
__declspec(dllimport) BOOL WINAPI WaitOnAddress(volatile VOID* address, PVOID compare, SIZE_T size, DWORD wait);
}

int main(int argc, char**) {
  if (argc > 99) {
    UINT x = 0;
    UINT y = 0;
    LONG value = 0;
    GetDpiForMonitor(nullptr, 0, &x, &y);
    WaitOnAddress(&value, &value, sizeof value, 0);
    return static_cast<int>(GetDpiForWindow(nullptr) + x);
  }
  return 0;
}
