// A folder of the test's own under the temporary folder, removed with all
// it holds, and what the tests read and put in it.
#pragma once

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Creates a directory on construction and deletes its whole tree on destruction, so a test's files
// last no longer than the object. The path set in the constructor is the state the other methods
// build on. Listing and removal share one directory walk, and removal calls itself for subfolders.
class TempFolder {
 public:
  TempFolder() {
    static int counter = 0;
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    // GetTempPathW ends its result with a backslash, so the name follows directly. The process id
    // keeps parallel runs apart, the counter objects within one process: radixon-812-1, then
    // radixon-812-2.
    path_ = std::wstring(temp) + L"radixon-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
            std::to_wstring(++counter);
    CreateDirectoryW(path_.c_str(), nullptr);
  }
  // A copy's destructor would remove the tree while the first object still uses it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() { RemoveTree(path_); }

  [[nodiscard]] const std::wstring& path() const { return path_; }

  // The full path of Name inside, as the core takes paths.
  [[nodiscard]] std::u16string Path(const std::wstring& name) const {
    const std::wstring path = path_ + L"\\" + name;
    return {path.begin(), path.end()};
  }

  // The names of what the folder holds, sorted.
  [[nodiscard]] std::vector<std::wstring> Files() const {
    std::vector<std::wstring> names;
    ForEach(path_, [&](const WIN32_FIND_DATAW& found) { names.emplace_back(found.cFileName); });
    std::sort(names.begin(), names.end());
    return names;
  }

  [[nodiscard]] std::string Bytes(const std::wstring& name) const {
    std::ifstream file(std::filesystem::path(path_ + L"\\" + name), std::ios::binary);
    // A file that cannot be opened gives an empty string.
    return {std::istreambuf_iterator<char>(file), {}};
  }

  void Put(const std::wstring& name, const std::string& bytes) const {
    // Replaces an existing file; the temporary stream closes when this statement ends.
    std::ofstream(std::filesystem::path(path_ + L"\\" + name), std::ios::binary) << bytes;
  }

 private:
  template <typename Visit>
  static void ForEach(const std::wstring& folder, Visit visit) {
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
      const std::wstring name = found.cFileName;
      if (name != L"." && name != L"..") visit(found);
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }

  static void RemoveTree(const std::wstring& folder) {
    ForEach(folder, [&](const WIN32_FIND_DATAW& found) {
      const std::wstring path = folder + L"\\" + found.cFileName;
      // DeleteFileW refuses a read-only file, so that attribute is cleared first.
      SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(path);
      } else {
        DeleteFileW(path.c_str());
      }
    });
    RemoveDirectoryW(folder.c_str());
  }

  std::wstring path_;
};
