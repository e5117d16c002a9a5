// The answer in the chosen base, the counts of its digits, and the steps
// that take the value out of decimal into that base: the whole part by
// division, the fractional part by multiplication until it ends or repeats.
#pragma once

#include "conversion.h"
#include "exact.h"
#include "expansion.h"
#include "worked.h"

#include <string>
#include <vector>

namespace calc {

// Returns the notation without its base: "-101,1", "0,0(0011)", "0,12(345…)".
[[nodiscard]] std::u16string NotationText(const Expansion& e, bool withSign);
// The same with each run of digits shortened as the steps shorten numbers.
[[nodiscard]] std::u16string ShortNotationText(const Expansion& e, bool withSign);

// "Ответ: 0,0(0011)₂ = 1/10", a note where the digits are cut short, and
// for a whole answer the counts of its digits; for an answer wider than a
// line, "Ответ:", the notes, then its digits.
[[nodiscard]] StepPart AnswerPart(const Fraction& value, const Expansion& e, Radix target);

// The parts that take Value out of decimal into Target; none for a decimal
// answer that needs no steps.
[[nodiscard]] std::vector<StepPart> OutOfDecimalParts(const Fraction& value, const Expansion& e, Radix target);

}  // namespace calc
