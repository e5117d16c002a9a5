# The Windows edition for 32-bit Windows: mingw-w64's i686 compiler, run
# under Wine's 32-bit side (Debian's wine32:i386).
set(RADIXON_MINGW_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw.cmake)
