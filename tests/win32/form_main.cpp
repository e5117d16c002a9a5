// The start of every test program that shows the window: COM for the
// dialogs and accessibility, the common controls the window uses, the DPI
// the test expects (--dpi=N), and the Windows release the program is to act
// as (--act-as=7, 8 or 8.1), so that its fallbacks for the older systems run
// on this newer one.
#include "windowsrelease.h"

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <objbase.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

unsigned expectedDpi = 96;

}  // namespace

unsigned ExpectedDpi() { return expectedDpi; }

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument.starts_with("--dpi=")) expectedDpi = static_cast<unsigned>(std::atoi(argv[i] + 6));
    if (!argument.starts_with("--act-as=")) continue;
    const std::string_view release = argument.substr(9);
    if (release == "7") {
      ActAsWindowsRelease(WindowsRelease::Windows7);
    } else if (release == "8") {
      ActAsWindowsRelease(WindowsRelease::Windows8);
    } else if (release == "8.1") {
      ActAsWindowsRelease(WindowsRelease::Windows81);
    } else {
      std::fprintf(stderr, "--act-as: 7, 8 or 8.1, not %s\n", argv[i] + 9);
      return 2;
    }
  }
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  return RUN_ALL_TESTS();
}
