// The steps of a conversion ("Ход решения"): how the number typed is read
// into decimal, divided into the target base, regrouped through binary and
// kept in the machine, worked out for exactly what the fields show. The
// windows only draw them.
//
// The steps are worked text (worked.h): parts, each a heading and lines of
// runs.
//
// Which part appears when (SolutionSteps), for a non-empty input:
//
//   part                         shown when
//   into decimal                 the input is not a plain decimal numeral:
//                                its base is not 10, or it holds a
//                                character that is not a digit of its
//                                base, or its value wrapped
//   out of decimal               the target is not 10
//   the shortcut through binary  the base and the target differ, both are
//                                2, 4, 8 or 16, every character is a digit
//                                of the base and the value did not wrap
//     digits to bits               the base is not 2
//     regrouping, bits to digits   the target is not 2
//   the negative in the machine  the value is negative
//   the answer                   always (alone for an empty input)
//
// How a window draws them: as every worked text is drawn (drawn.h).
#pragma once

#include "codepage.h"
#include "conversion.h"
#include "display.h"
#include "worked.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// An input longer than kMaxShownTerms characters (runs.h) is echoed as its
// first and last kEchoHalf characters around "…".
inline constexpr std::size_t kEchoHalf = 32;

// How the steps are worked, as the steps window's check boxes choose.
struct StepsOptions {
  // Into decimal by Horner's scheme, one line per digit, in place of the
  // sum of the powers.
  bool horner = false;

  friend bool operator==(const StepsOptions&, const StepsOptions&) = default;
};

// Returns the steps that take what the fields read (Readout: the input, its
// base, its codes and value, its first non-digit and whether it wrapped) to
// its text in Target: the parts in the order shown (into decimal, out of
// decimal, the shortcut through binary, the negative value in the machine,
// and last the answer), each by its own condition. The answer is the target's field text. An empty
// input gives only the answer, with "0" for the input. The length of the
// result is bounded whatever the input's length. Nothing of the input is
// read again.
[[nodiscard]] Steps SolutionSteps(const Readout& readout, Radix target, StepsOptions options = {});

// Returns the same for Input read in Base as the fields read it
// (ReadoutFor), for a caller that has no reading of its own.
[[nodiscard]] Steps SolutionSteps(std::u16string_view input, Radix base, Radix target,
                                  const CodePage& codePage = Windows1251());

// Returns the title line a printed page of the steps starts with: the
// input, its base and the target.
[[nodiscard]] std::u16string StepsTitle(const Readout& readout, Radix target);
