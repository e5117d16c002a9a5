// What «Коды» must show, as codes_cases.py works it out apart from the
// program (codes_cases.h), for the core's test and for the windows' tests,
// and how a window's copied text is read against those lines whatever
// width the window breaks them at.
#pragma once

#include "codes.h"

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

struct CodesCase {
  std::string name;
  CodeKind kind;
  unsigned width;
  std::u16string input;
  // Lines that must be among the lines shown, in this order.
  std::vector<std::u16string> lines;
};

struct CodesMistake {
  std::string name;
  CodeKind kind;
  unsigned width;
  std::u16string input;
  std::u16string error;
  std::size_t at;
};

#include "codes_cases.h"

// A failing row is named, not dumped as bytes.
inline void PrintTo(const CodesCase& c, std::ostream* os) { *os << c.name; }
inline void PrintTo(const CodesMistake& m, std::ostream* os) { *os << m.name; }

// Returns the case called Name, of any kind.
inline const CodesCase& CodesCaseNamed(std::string_view name) {
  for (const std::vector<CodesCase>* cases : {&kIntegerCases, &kRealCases, &kIpCases}) {
    const auto found =
        std::find_if(cases->begin(), cases->end(), [name](const CodesCase& c) { return c.name == name; });
    if (found != cases->end()) return *found;
  }
  static const CodesCase none{"(no such case)", CodeKind::Integer, 0, u"", {u"(no such case)"}};
  return none;
}

// Returns Text without its spaces and line ends, its broken lines joined
// again: a line broken at a sign repeats it on the continuation ("16 +",
// "    + 10"), which is kept once.
inline std::u16string Unbroken(std::u16string_view text) {
  static constexpr std::u16string_view kSigns[] = {u"=", u"+", u"-", u"−", u"·", u"×", u":", u"÷"};
  std::u16string joined;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(u'\n', start);
    if (end == std::u16string_view::npos) end = text.size();
    std::u16string_view line = text.substr(start, end - start);
    if (line.ends_with(u'\r')) line.remove_suffix(1);
    if (line.starts_with(u"    ")) {
      const std::u16string_view rest = line.substr(line.find_first_not_of(u' ') == std::u16string_view::npos
                                                       ? line.size()
                                                       : line.find_first_not_of(u' '));
      for (const std::u16string_view sign : kSigns) {
        if (rest.starts_with(sign) && rest.substr(sign.size()).starts_with(u' ') && joined.ends_with(sign)) {
          line = rest.substr(sign.size());
          break;
        }
      }
    }
    for (const char16_t c : line) {
      if (c != u' ' && c != u'\u00A0') joined += c;
    }
    start = end + 1;
  }
  return joined;
}

// Returns the first of Lines that Text, as copied from a window, does not
// show in their order, or an empty line when it shows them all.
inline std::u16string FirstLineNotShown(std::u16string_view text, const std::vector<std::u16string>& lines) {
  const std::u16string shown = Unbroken(text);
  std::size_t from = 0;
  for (const std::u16string& line : lines) {
    const std::u16string wanted = Unbroken(line);
    const std::size_t at = shown.find(wanted, from);
    if (at == std::u16string::npos) return line;
    from = at + wanted.size();
  }
  return {};
}
