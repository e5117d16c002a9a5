// The results as a file and as copied text: 18 lines holding the input, its
// base and the fifteen renderings.
#pragma once

#include "codepage.h"
#include "conversion.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// What the results are written from: the input as typed, its base, and the
// texts shown for bases 2 to 16.
struct ResultsSnapshot {
  std::u16string input;
  Radix base = 10;
  std::array<std::u16string, kRadixCount> results;
};

// Returns the snapshot of Input read in Base whose renderings are Results.
[[nodiscard]] ResultsSnapshot SnapshotOf(std::u16string_view input, Radix base,
                                         const ConversionResults& results);

inline constexpr std::size_t kResultsLineCount = 3 + kRadixCount;
using ResultsLines = std::array<std::u16string, kResultsLineCount>;

// Returns the 18 lines of the results, without line ends. Every label is 12
// characters wide, so every value begins in column 13; an empty value leaves
// the bare label.
[[nodiscard]] ResultsLines LinesOf(const ResultsSnapshot& snapshot);

// Returns the file's bytes: each line in the code page, one byte per code
// point ("?" where it has none), followed by CR LF. No byte-order mark.
[[nodiscard]] std::string EncodeResultsFile(const ResultsLines& lines,
                                            const CodePage& codePage = Windows1251());

// Returns the lines as the clipboard takes them, in Unicode as typed, each
// followed by LineEnd (LF on Linux, CR LF on Windows).
[[nodiscard]] std::u16string CopyText(const ResultsLines& lines, std::u16string_view lineEnd);
