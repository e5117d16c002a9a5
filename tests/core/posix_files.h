// Small POSIX file helpers shared by the file store's test and its child
// program: they read and put real files with the system's own calls, not
// through the store under test.
#pragma once

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// Returns a file's bytes, or a marker no real file holds when it is missing.
inline std::string ReadAll(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return "<missing>";
  return {std::istreambuf_iterator<char>(file), {}};
}

// Puts Bytes in the file Path, made or emptied first; returns whether all of
// them were written.
inline bool WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file.flush());
}

// Returns every entry of a folder, hidden ones (a temporary file) included,
// sorted by name.
inline std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* dir = opendir(folder.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      const std::string_view name = entry->d_name;
      if (name != "." && name != "..") names.emplace_back(name);
    }
    closedir(dir);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The UTF-16 path the windows hand the store for the file system's name
// Path (UTF-8).
inline std::u16string PathU16(const std::string& path) { return std::filesystem::path(path).u16string(); }
