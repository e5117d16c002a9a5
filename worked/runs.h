// How the lines of worked text are written, run by run: the conversion's
// steps and the calculations' write theirs alike, so a number with its
// base, a power or a count reads the same in both windows.
#pragma once

#include "conversion.h"
#include "worked.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The terms of a sum written one by one up to this many (the digits of a
// 64-bit binary number); a longer sum shows its first and last term and the
// count of those left out.
inline constexpr std::size_t kMaxShownTerms = 64;

namespace runs {

// Appends Text to Line as a run of Kind, joined to the last run when that
// is of the same kind and has no reading of its own, so that a line holds
// as few runs as it reads.
void Add(StepLine& line, RunKind kind, std::u16string_view text);
void Plain(StepLine& line, std::u16string_view text);

// Appends a run of its own, never joined or broken, that is read aloud as
// Spoken: a note that stands as one term, a column of digits.
void Spoken(StepLine& line, RunKind kind, std::u16string_view text, std::u16string_view spoken);
// Appends characters of the input, read as they stand.
void Verbatim(StepLine& line, std::u16string_view text);

// A number with its base below it: "26₁₀".
void Numeral(StepLine& line, std::u16string_view text, Radix base);
// A power: "16¹".
void Power(StepLine& line, std::u16string_view base, std::u16string_view exponent);

[[nodiscard]] std::u16string Widen(std::string_view ascii);

// Appends Value in Radix without a sign, as the numeral writes it;
// the magnitude of the most negative 64-bit value, 2^63, is only an
// unsigned number.
void AppendUnsigned(std::u16string& text, std::uint64_t value, Radix radix);
[[nodiscard]] std::u16string UnsignedText(std::uint64_t value, Radix radix);
[[nodiscard]] std::u16string Decimal(std::uint64_t value);

// Returns "U+200B": a code point as Unicode names it, in capitals and at
// least four digits; what a message shows for a character it cannot draw.
[[nodiscard]] std::u16string CodeName(char32_t point);

// Returns Value (below 1000) in Russian words: 40 "сорок", 255 "двести
// пятьдесят пять".
[[nodiscard]] std::u16string DecimalWords(unsigned value);

// Returns which of a Russian noun's three forms goes after Count: 0 after
// 1, 21, 101 ("1 разряд"), 1 after 2 to 4, 22 ("3 разряда"), 2 after the
// rest, 11 to 14 among them ("5 разрядов", "12 разрядов").
[[nodiscard]] std::size_t CountForm(std::uint64_t count);

// Returns a count of places with its word: "1 разряд", "3 разряда".
[[nodiscard]] std::u16string Places(std::uint64_t count);

// Returns how Digit of Base is read aloud after "цифра": as written ("7",
// "f"), or where the base brackets it, its value in words ("сорок").
[[nodiscard]] std::u16string SpokenDigit(unsigned digit, Radix base);

// The bits in one digit of Base when it is a power of two (of the window's
// bases 2, 4, 8 and 16); 0 for others.
using numeral::BitsPerDigit;

}  // namespace runs
