// The system libraries the program loads when it first needs them rather
// than at start: the first paint needs none of them, and each costs the
// start its load (comdlg32 brings shell32, shlwapi and the printing
// libraries with it). COM, which the save dialog and the live region's
// property are made through, starts on the same first use. Every one is
// loaded from the system folder, never from beside the program: a portable
// program may sit next to any file.
#pragma once

#include <windows.h>

#include <commdlg.h>

// Loads the system library Name (e.g. L"oleacc.dll"); null where there is
// none.
[[nodiscard]] HMODULE LoadSystemLibrary(const wchar_t* name);

// The function Name of Library, as the type Function; null where Library is
// null or has no such function.
template <typename Function>
[[nodiscard]] Function FunctionOf(HMODULE library, const char* name) {
  if (library == nullptr) return nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

// CoCreateInstance of an in-process object, with COM started on this (the
// window's) thread first.
HRESULT CreateComObject(REFCLSID objectClass, REFIID interfaceId, void** object);
// Frees what a COM object allocated for the program.
void FreeComMemory(void* memory);
// Ends COM on this thread, if a first use started it.
void StopCom();

// PrintDlgExW from comdlg32; E_FAIL where it cannot be loaded.
HRESULT ShowPrintDialog(PRINTDLGEXW& dialog);
