// The file store on Windows, on the system's UTF-16 paths, through the
// calls of filecalls.h.
#include "alphabet.h"
#include "filecalls.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cwctype>
#include <utility>

namespace {

// The core's UTF-16 and the Win32 API's wide strings hold the same units
// under another type.
std::wstring ToWide(std::u16string_view text) { return {text.begin(), text.end()}; }
std::u16string ToU16(std::wstring_view text) { return {text.begin(), text.end()}; }

// A file handle that closes itself on every way out of a function.
class Handle {
 public:
  Handle(FileCalls& calls, HANDLE handle) : calls_(&calls), handle_(handle) {}
  Handle(Handle&& other) noexcept
      : calls_(other.calls_), handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { Close(); }

  [[nodiscard]] bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  [[nodiscard]] HANDLE get() const { return handle_; }
  // Returns 0 or the error of closing.
  DWORD Close() {
    if (!valid()) return 0;
    const BOOL closed = calls_->Close(handle_);
    handle_ = INVALID_HANDLE_VALUE;
    return closed ? 0 : GetLastError();
  }

 private:
  FileCalls* calls_;
  HANDLE handle_;
};

constexpr bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// Whether Path names a device rather than a file: the \\.\ namespace, or a
// name Windows reserves for a device in every folder (CON, NUL, COM1 and
// their kin, whatever the extension).
bool IsDevicePath(std::wstring_view path) {
  if (path.starts_with(LR"(\\.\)") || path.starts_with(LR"(//./)")) return true;
  const auto separator = std::find_if(path.rbegin(), path.rend(), IsSeparator);
  std::wstring_view name = path.substr(static_cast<std::size_t>(path.rend() - separator));
  name = name.substr(0, std::min(name.find(L'.'), name.find(L':')));
  while (!name.empty() && name.back() == L' ') name.remove_suffix(1);
  std::wstring upper(name);
  std::transform(upper.begin(), upper.end(), upper.begin(), [](wchar_t c) { return std::towupper(c); });
  static constexpr std::array<std::wstring_view, 6> kPlain = {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"};
  if (std::find(kPlain.begin(), kPlain.end(), upper) != kPlain.end()) return true;
  return upper.size() == 4 && (upper.starts_with(L"COM") || upper.starts_with(L"LPT")) && upper[3] >= L'1' &&
         upper[3] <= L'9';
}

// Returns where the last component of Path begins: after its last
// separator, or after the drive of "C:name".
std::size_t NameStart(std::wstring_view path) {
  const auto separator = std::find_if(path.rbegin(), path.rend(), IsSeparator);
  const auto start = static_cast<std::size_t>(path.rend() - separator);
  return start == 0 && path.size() >= 2 && path[1] == L':' ? 2 : start;
}

DWORD WriteAll(FileCalls& calls, HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!calls.Write(file, bytes.data(), chunk, &written)) return GetLastError();
    if (written == 0) return ERROR_DISK_FULL;
    bytes.remove_prefix(written);
  }
  return 0;
}

// Writes Bytes from the start of File and only then cuts it to their
// length, so that an old file being overwritten keeps its tail after the
// new bytes if the write fails midway, rather than being empty or short.
DWORD WriteAndFlush(FileCalls& calls, Handle& file, std::string_view bytes) {
  DWORD error = WriteAll(calls, file.get(), bytes);
  if (error == 0 && !calls.SetEnd(file.get())) error = GetLastError();
  if (error == 0 && !calls.Flush(file.get())) error = GetLastError();
  const DWORD closed = file.Close();
  return error != 0 ? error : closed;
}

// The fallback where the folder refuses new files: not atomic, but what a
// plain open-and-write would do to a file the user may write, without
// truncating it first.
DWORD WriteInPlace(FileCalls& calls, const std::wstring& path, std::string_view bytes) {
  Handle file(calls, calls.Create(path.c_str(), OPEN_EXISTING));
  if (!file.valid()) return GetLastError();
  return WriteAndFlush(calls, file, bytes);
}

// Creates a new, empty file beside the target, under a name of its own
// that is no longer than the target's ("~" and base-36 digits, up to 12
// characters), so that its path fits the path limit wherever the target's
// does. Returns the handle and sets Path, or returns an invalid handle
// with the error in Error.
Handle CreateTemporary(FileCalls& calls, const std::wstring& target, std::wstring& path, DWORD& error) {
  static std::uint64_t counter = 0;
  const std::size_t start = NameStart(target);
  const std::size_t length = std::clamp<std::size_t>(target.size() - start, 1, 12);
  for (int attempt = 0; attempt < 100; ++attempt) {
    // Mixes the process, the time and a counter, so that two programs
    // saving into one folder seldom try the same name.
    std::uint64_t seed =
        (std::uint64_t{GetCurrentProcessId()} << 32) ^ GetTickCount64() ^ (++counter * 0x9e3779b97f4a7c15u);
    path.assign(target, 0, start);
    path += L'~';
    for (std::size_t i = 1; i < length; ++i) {
      seed = seed * 6364136223846793005u + 1442695040888963407u;
      // Digits and small letters only: a name no file system folds or refuses.
      path += static_cast<wchar_t>(numeral::kAlphabet[(seed >> 33) % numeral::kAlphabet.size()]);
    }
    Handle file(calls, calls.Create(path.c_str(), CREATE_NEW));
    if (file.valid()) return file;
    error = GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
  }
  return Handle(calls, INVALID_HANDLE_VALUE);
}

// How a write ended: Error is 0 on success; KeptIn names the file that holds
// the new results when they could not be put in the target's place.
struct Outcome {
  DWORD error = 0;
  std::wstring keptIn;
};

// Puts the complete Temporary in the existing or missing file Path's place.
Outcome MoveIntoPlace(FileCalls& calls, const std::wstring& temporary, const std::wstring& path, bool exists) {
  if (!exists) {
    if (calls.Move(temporary.c_str(), path.c_str())) return {};
    return {GetLastError(), {}};
  }
  if (calls.Replace(path.c_str(), temporary.c_str())) return {};
  const DWORD error = GetLastError();
  // Both mean that the old file has already left the target's name (1176:
  // it is gone), so the temporary file may be the only copy of any results.
  if (error != ERROR_UNABLE_TO_MOVE_REPLACEMENT && error != ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) {
    return {error, {}};
  }
  if (calls.Move(temporary.c_str(), path.c_str())) return {};
  return {GetLastError(), temporary};
}

Outcome WriteResults(FileCalls& calls, const std::wstring& path, std::string_view bytes) {
  const DWORD attributes = calls.Attributes(path.c_str());
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (!exists) {
    // A file that cannot be looked at may still be there: a rename would
    // replace it unasked.
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) return {error, {}};
  }
  // A folder, and a read-only file (which ReplaceFileW would replace all
  // the same), are refused as opening them for writing would refuse them.
  if (exists && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY))) {
    return {ERROR_ACCESS_DENIED, {}};
  }

  std::wstring temporary;
  DWORD error = 0;
  Handle file = CreateTemporary(calls, path, temporary, error);
  if (!file.valid()) {
    if (exists && error == ERROR_ACCESS_DENIED) return {WriteInPlace(calls, path, bytes), {}};
    return {error, {}};
  }
  error = WriteAndFlush(calls, file, bytes);
  if (error == 0) {
    Outcome outcome = MoveIntoPlace(calls, temporary, path, exists);
    if (outcome.error == 0 || !outcome.keptIn.empty()) return outcome;
    error = outcome.error;
  }
  calls.Delete(temporary.c_str());
  return {error, {}};
}

class WindowsFileStore final : public FileStore {
 public:
  explicit WindowsFileStore(std::shared_ptr<FileCalls> calls) : calls_(std::move(calls)) {}

  TargetKind KindOf(std::u16string_view path) override {
    const std::wstring wide = ToWide(path);
    if (IsDevicePath(wide)) return TargetKind::Other;
    const DWORD attributes = calls_->Attributes(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
      const DWORD error = GetLastError();
      return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? TargetKind::Missing
                                                                             : TargetKind::Unreachable;
    }
    if (attributes & FILE_ATTRIBUTE_DEVICE) return TargetKind::Other;
    return attributes & FILE_ATTRIBUTE_DIRECTORY ? TargetKind::Folder : TargetKind::RegularFile;
  }

  std::optional<WriteFailure> Write(std::u16string_view path, std::string_view bytes) override {
    const Outcome outcome = WriteResults(*calls_, ToWide(path), bytes);
    if (outcome.error == 0) return std::nullopt;
    return WriteFailure{SystemErrorText(outcome.error), ToU16(outcome.keptIn)};
  }

 private:
  std::shared_ptr<FileCalls> calls_;
};

}  // namespace

std::u16string SystemErrorText(unsigned long code) {
  wchar_t* buffer = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_ALLOCATE_BUFFER, nullptr, code,
      0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::wstring text(buffer, length);
  LocalFree(buffer);
  while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ')) text.pop_back();
  // The system has no words for a few codes: its number is all there is.
  if (text.empty()) text = std::to_wstring(code);
  return ToU16(text);
}

DWORD FileCalls::Attributes(const wchar_t* path) { return GetFileAttributesW(path); }

HANDLE FileCalls::Create(const wchar_t* path, DWORD disposition) {
  return CreateFileW(path, GENERIC_WRITE, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

BOOL FileCalls::Write(HANDLE file, const void* data, DWORD size, DWORD* written) {
  return WriteFile(file, data, size, written, nullptr);
}

BOOL FileCalls::Flush(HANDLE file) { return FlushFileBuffers(file); }

BOOL FileCalls::SetEnd(HANDLE file) { return SetEndOfFile(file); }

BOOL FileCalls::Close(HANDLE file) { return CloseHandle(file); }

BOOL FileCalls::Replace(const wchar_t* replaced, const wchar_t* replacement) {
  return ReplaceFileW(replaced, replacement, nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr);
}

BOOL FileCalls::Move(const wchar_t* from, const wchar_t* to) {
  return MoveFileExW(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

BOOL FileCalls::Delete(const wchar_t* path) { return DeleteFileW(path); }

std::unique_ptr<FileStore> MakeFileStore(std::shared_ptr<FileCalls> calls) {
  return std::make_unique<WindowsFileStore>(std::move(calls));
}

std::unique_ptr<FileStore> MakeFileStore() { return MakeFileStore(std::make_shared<FileCalls>()); }
