#include "windowsrelease.h"

#include "latelibraries.h"

#include <algorithm>

namespace {

// Windows 8's event for a live region's change, which Windows 7's headers
// do not have, and the effective DPI of Windows 8.1's GetDpiForMonitor.
constexpr DWORD kLiveRegionChanged = 0x8019;
constexpr int kEffectiveDpi = 0;

struct NewerFunctions {
  WindowsRelease release = WindowsRelease::Windows7;
  UINT(WINAPI* dpiForWindow)(HWND) = nullptr;
  UINT(WINAPI* dpiForSystem)() = nullptr;
  BOOL(WINAPI* adjustForDpi)(LPRECT, DWORD, BOOL, DWORD, UINT) = nullptr;
  HRESULT(WINAPI* dpiForMonitor)(HMONITOR, int, UINT*, UINT*) = nullptr;
};

// RtlGetVersion tells the release as it is, whatever the program's
// manifest says it supports.
WindowsRelease SystemRelease() {
  const auto getVersion =
      FunctionOf<LONG(WINAPI*)(OSVERSIONINFOW*)>(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion");
  OSVERSIONINFOW version{};
  version.dwOSVersionInfoSize = sizeof version;
  if (getVersion == nullptr || getVersion(&version) != 0) return WindowsRelease::Windows7;
  if (version.dwMajorVersion >= 10) return WindowsRelease::Windows10;
  if (version.dwMajorVersion < 6 || version.dwMinorVersion < 2) return WindowsRelease::Windows7;
  return version.dwMinorVersion == 2 ? WindowsRelease::Windows8 : WindowsRelease::Windows81;
}

// The functions are looked for, not assumed from the release: the first
// Windows 10 had GetDpiForMonitor but not yet GetDpiForWindow. Shcore is
// loaded only where Windows 10's own are missing.
NewerFunctions Find(WindowsRelease newest) {
  NewerFunctions found;
  found.release = std::min(SystemRelease(), newest);
  if (newest >= WindowsRelease::Windows10) {
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    found.dpiForWindow = FunctionOf<decltype(found.dpiForWindow)>(user32, "GetDpiForWindow");
    found.dpiForSystem = FunctionOf<decltype(found.dpiForSystem)>(user32, "GetDpiForSystem");
    found.adjustForDpi = FunctionOf<decltype(found.adjustForDpi)>(user32, "AdjustWindowRectExForDpi");
  }
  if (found.dpiForWindow == nullptr && newest >= WindowsRelease::Windows81) {
    found.dpiForMonitor =
        FunctionOf<decltype(found.dpiForMonitor)>(LoadSystemLibrary(L"shcore.dll"), "GetDpiForMonitor");
  }
  return found;
}

NewerFunctions& Functions() {
  static NewerFunctions functions = Find(WindowsRelease::Windows10);
  return functions;
}

}  // namespace

void ActAsWindowsRelease(WindowsRelease release) { Functions() = Find(release); }

UINT SystemDpi() {
  if (const auto own = Functions().dpiForSystem) return own();
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

UINT DpiOfWindow(HWND window) {
  const NewerFunctions& functions = Functions();
  if (functions.dpiForWindow != nullptr) return functions.dpiForWindow(window);
  UINT x = 0;
  UINT y = 0;
  if (functions.dpiForMonitor != nullptr &&
      SUCCEEDED(functions.dpiForMonitor(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), kEffectiveDpi, &x, &y))) {
    return x;
  }
  return SystemDpi();
}

// Before Windows 10 the system does not scale a window's frame or menu bar
// for its monitor, so the system's metrics are the ones it draws.
void AdjustWindowRectForDpi(RECT& rect, DWORD style, bool menu, DWORD exStyle, UINT dpi) {
  if (const auto own = Functions().adjustForDpi) {
    own(&rect, style, menu, exStyle, dpi);
  } else {
    AdjustWindowRectEx(&rect, style, menu, exStyle);
  }
}

void AnnounceLiveRegionChange(HWND control) {
  if (Functions().release >= WindowsRelease::Windows8) {
    NotifyWinEvent(kLiveRegionChanged, control, OBJID_CLIENT, CHILDID_SELF);
  }
}
