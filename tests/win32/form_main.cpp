// The start of every test program that shows the window: COM for the
// dialogs and accessibility, the common controls the window uses, and the
// DPI the test expects (--dpi=N).
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <objbase.h>

#include <cstdlib>
#include <cstring>

namespace {

unsigned expectedDpi = 96;

}  // namespace

unsigned ExpectedDpi() { return expectedDpi; }

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--dpi=", 6) == 0) expectedDpi = static_cast<unsigned>(std::atoi(argv[i] + 6));
  }
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  return RUN_ALL_TESTS();
}
