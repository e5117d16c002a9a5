#include "latelibraries.h"

#include <objbase.h>

#include <string>

namespace {

struct Com {
  decltype(&CoInitializeEx) initialize = nullptr;
  decltype(&CoUninitialize) uninitialize = nullptr;
  decltype(&CoCreateInstance) createInstance = nullptr;
  decltype(&CoTaskMemFree) taskMemFree = nullptr;
  bool started = false;
};

// Set by the first use, so that the end does not start COM to stop it.
Com* startedCom = nullptr;

// COM for the window's thread, which is the only one that asks for it.
Com& StartedCom() {
  static Com com = [] {
    Com found;
    HMODULE ole32 = LoadSystemLibrary(L"ole32.dll");
    found.initialize = FunctionOf<decltype(found.initialize)>(ole32, "CoInitializeEx");
    found.uninitialize = FunctionOf<decltype(found.uninitialize)>(ole32, "CoUninitialize");
    found.createInstance = FunctionOf<decltype(found.createInstance)>(ole32, "CoCreateInstance");
    found.taskMemFree = FunctionOf<decltype(found.taskMemFree)>(ole32, "CoTaskMemFree");
    // S_FALSE where the thread runs COM already (a test program starts it
    // itself); each success is undone once.
    found.started = found.initialize != nullptr && found.uninitialize != nullptr &&
                    SUCCEEDED(found.initialize(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
    return found;
  }();
  startedCom = &com;
  return com;
}

}  // namespace

HMODULE LoadSystemLibrary(const wchar_t* name) {
  std::wstring path(MAX_PATH, L'\0');
  const UINT length = GetSystemDirectoryW(path.data(), static_cast<UINT>(path.size()));
  if (length == 0 || length >= path.size()) return nullptr;
  path.resize(length);
  path += L'\\';
  path += name;
  return LoadLibraryW(path.c_str());
}

HRESULT CreateComObject(REFCLSID objectClass, REFIID interfaceId, void** object) {
  const Com& com = StartedCom();
  if (com.createInstance == nullptr) return E_FAIL;
  return com.createInstance(objectClass, nullptr, CLSCTX_INPROC_SERVER, interfaceId, object);
}

void FreeComMemory(void* memory) {
  if (const Com& com = StartedCom(); com.taskMemFree != nullptr) com.taskMemFree(memory);
}

void StopCom() {
  if (startedCom == nullptr || !startedCom->started) return;
  startedCom->uninitialize();
  startedCom->started = false;
}

HRESULT ShowPrintDialog(PRINTDLGEXW& dialog) {
  static const auto print = FunctionOf<decltype(&PrintDlgExW)>(LoadSystemLibrary(L"comdlg32.dll"), "PrintDlgExW");
  if (print == nullptr) return E_FAIL;
  // The dialog's pages are COM objects.
  StartedCom();
  return print(&dialog);
}
