# Cross-builds the Windows edition with Debian's mingw-w64 (the posix thread
# model, which std::thread and the C++ runtime's locks need) and runs what
# it built under Wine, so CTest drives the Windows tests as it drives the
# native ones. For 64-bit Windows; toolchain-mingw-x86.cmake names the
# 32-bit compiler and includes this file.
if(NOT DEFINED RADIXON_MINGW_PROCESSOR)
  set(RADIXON_MINGW_PROCESSOR x86_64)
endif()
set(triplet ${RADIXON_MINGW_PROCESSOR}-w64-mingw32)
# Which of Wine's loaders runs the build's programs (cmake/wine-run.sh).
if(RADIXON_MINGW_PROCESSOR STREQUAL "x86_64")
  set(wine_bits 64)
else()
  set(wine_bits 32)
endif()
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${RADIXON_MINGW_PROCESSOR})
set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)
# Every program links the C++ runtime and winpthreads statically, so it runs
# from any folder (and under Wine) with nothing but Windows' own DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# The emulator runs each program under Wine in the private prefix and on the
# private X display that the wine_prefix fixture (tests/wine) keeps in the
# build folder's wine/ (the toolchain is read before any CMakeLists.txt, so
# the folder is named here).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${CMAKE_BINARY_DIR}/wine ${wine_bits})
