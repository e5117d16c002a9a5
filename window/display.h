// What the window shows, decided without a toolkit: the texts of the
// nineteen result fields and of the warning line for an input and its base,
// and what each of the two views shows. Both windows are thin views of it.
#pragma once

#include "codepage.h"
#include "conversion.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The result fields by their number less one: Edit1 to Edit15 show bases 2
// to 16 in the right column, Edit16 to Edit19 bases 2, 8, 10 and 16 in the
// left one.
inline constexpr std::size_t kFieldCount = 19;
inline constexpr std::size_t kRightFieldCount = kRadixCount;
inline constexpr std::array<Radix, kFieldCount> kFieldBases{2, 3,  4,  5,  6,  7, 8, 9, 10, 11,
                                                            12, 13, 14, 15, 16, 2, 8, 10, 16};

// The fields' reading of an input: what every field shows and the warning
// line (empty when there is nothing to warn of), with what the reading
// found on the way, so that the warning, the steps and anything else that
// follows the input never read it again: one key press reads the input
// once.
struct Readout {
  std::u16string input;  // as typed
  Radix base = 10;       // the base it was read in
  ConversionResults results;
  std::u16string warning;
  // The input's Windows-1251 bytes, one per code point, and its value.
  std::string codes;
  Value value = 0;
  // The first character that is not a digit of the base, by its index in
  // Codes (which is its code point's index in Input); nothing when every
  // character is a digit.
  std::optional<std::size_t> firstInvalid;
  // Whether the digits are all of the base but their value does not fit in
  // 64 bits, so that the fields show it wrapped.
  bool wrapped = false;

  // Returns the text of result field Field (0 is Edit1, 18 is Edit19).
  [[nodiscard]] std::u16string FieldText(std::size_t field) const;
};

// Returns what the window shows for Input read in Base. Every character
// counts by the digit rule through its Windows-1251 byte; an empty input
// shows "0" in every field and no warning. The warning names the leftmost
// character that is not a digit of the base, else says when the number does
// not fit in 64 bits and is shown wrapped.
[[nodiscard]] Readout ReadoutFor(std::u16string_view input, Radix base,
                                 const CodePage& codePage = Windows1251());

// Returns the warning for a character that is not a digit of Base.
[[nodiscard]] std::u16string InvalidDigitWarning(std::u16string_view character, Radix base);

// Returns the caption of a result field of Base: "2 - я", "16 - я".
[[nodiscard]] std::u16string BaseCaption(Radix base);

// The narrow view shows bases 2, 8, 10 and 16; the wide view all fifteen.
enum class ViewMode { MainSystems, AllSystems };

// What a view sets.
struct ViewLayout {
  bool mainSystemsChecked;  // the check mark of N4
  bool allSystemsChecked;   // the check mark of N5
  int clientWidth;          // below the menu bar, at 96 DPI
  bool leftColumnShown;     // Label3 to Label6, Edit16 to Edit19
  bool rightColumnShown;    // Label7 to Label21, Edit1 to Edit15
  std::u16string_view label2Caption;
};

inline constexpr int kNarrowClientWidth = 242;
inline constexpr int kWideClientWidth = 536;
inline constexpr int kClientHeight = 367;

// Returns what View sets. The column a view does not show is hidden rather
// than only cut off by the window's edge, so that Tab and a screen reader
// never reach fields nobody can see.
[[nodiscard]] ViewLayout LayoutOf(ViewMode view) noexcept;

// Whether result field Field (0 is Edit1) is shown in View.
[[nodiscard]] bool FieldShown(ViewMode view, std::size_t field) noexcept;
