// How worked text becomes drawn lines: the layout of the parts, the breaking of
// long lines, the words they are read aloud in, and the copied text.
#include "drawn.h"

#include "codepage.h"
#include "texts.h"

#include <algorithm>
#include <array>

namespace {

// Whether a run is read as its text stands: the input's own characters.
[[nodiscard]] bool Verbatim(const StepRun& run) { return !run.spoken.empty() && run.spoken == run.text; }

// Appends Text of a run of Kind to Line: read by the general reading, as
// it stands (Verbatim), or, for a whole run, as Spoken says. It joins the
// last run when both are of one kind and read alike, by the general
// reading or as they stand (the pieces of an input cut where it is wider
// than a line), so that a line cut and put together again is the same.
void AppendText(StepLine& line, RunKind kind, std::u16string_view text, bool verbatim,
                std::u16string_view spoken = {}) {
  if (text.empty()) return;
  StepRun* last = line.empty() ? nullptr : &line.back();
  if (last && last->kind == kind && spoken.empty()) {
    if (!verbatim && last->spoken.empty()) {
      last->text += text;
      return;
    }
    if (verbatim && Verbatim(*last)) {
      last->text += text;
      last->spoken += text;
      return;
    }
  }
  line.push_back({kind, std::u16string(text), verbatim ? std::u16string(text) : std::u16string(spoken)});
}

void Append(StepLine& line, const StepRun& run) {
  const bool verbatim = Verbatim(run);
  AppendText(line, run.kind, run.text, verbatim, verbatim ? std::u16string_view() : run.spoken);
}

void AppendPlain(StepLine& line, std::u16string_view text) { AppendText(line, RunKind::Plain, text, false); }

// How well a line breaks at a joint, best first: after a comma or a colon
// in a formula, at "=", at "+" or "-", at "·" or ":", between words, and
// last where a short word would end the line or a short number start or
// end it ("в" / "16 бит", "16" / "бит", "основанием" / "2"), which Russian
// print keeps together.
// A number or an input wider than a whole line is cut, last of all,
// between any two of its characters.
enum Rank : int { kAfterComma, kAtEquals, kAtPlus, kAtTimes, kBetweenWords, kKeptTogether, kInsideNumber };

// The rank of a sign a formula is broken at, by how loosely it binds; -1
// for a character that is not such a sign.
[[nodiscard]] int SignRank(char16_t c) {
  switch (c) {
    case u'=': return kAtEquals;
    case u'+':
    case u'-':
    case u'−': return kAtPlus;
    case u'·':
    case u'×':
    case u':':
    case u'÷': return kAtTimes;
    default: return -1;
  }
}

[[nodiscard]] bool IsSign(char16_t c) { return SignRank(c) >= 0; }

// A sign between terms stands between spaces: " + ".
[[nodiscard]] bool SignAt(std::u16string_view text, std::size_t space) {
  return space + 2 < text.size() && text[space] == u' ' && IsSign(text[space + 1]) && text[space + 2] == u' ';
}

[[nodiscard]] bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Whether a run may be broken inside: plain text of the steps' own.
[[nodiscard]] bool Breakable(const StepRun& run) { return run.kind == RunKind::Plain && run.spoken.empty(); }

// Whether a run too wide for a line may be cut between its characters:
// plain text of the steps' own (a number) or an echo of the input.
[[nodiscard]] bool Cuttable(const StepRun& run) {
  return run.kind == RunKind::Plain && (run.spoken.empty() || Verbatim(run));
}

// The width of a text in characters: a surrogate pair is one.
[[nodiscard]] std::size_t Width(std::u16string_view text) {
  return text.size() - static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char16_t c) {
           return c >= 0xDC00 && c <= 0xDFFF;
         }));
}

// Where a line may break: at a sign, which is repeated, or at a space,
// which goes.
struct Joint {
  char16_t sign = 0;  // 0 for a space
  int rank = kBetweenWords;
  bool inside = false;  // between two characters of one number: no space
};

// A place in a line: a run and a unit of its text.
struct Place {
  std::size_t run = 0;
  std::size_t at = 0;
};

// A stretch of a line between two places it may break at, found without
// copying the line. What stands between one piece's end and the next one's
// start is the joint itself (" + ", " ", or nothing inside a number), so a
// drawn line is one stretch of the runs from its first piece to its last.
struct Piece {
  Place start;
  Place end;
  std::size_t width = 0;
  Joint joint;  // the joint after it; the last piece has none
};

using Cut = std::vector<Piece>;

// Calls Visit with each run from From to To, cut to that stretch: the
// whole run where the stretch holds it whole.
template <class Visit>
void ForEachRun(const StepLine& line, Place from, Place to, Visit visit) {
  for (std::size_t r = from.run; r < line.size() && r <= to.run; ++r) {
    const std::size_t size = line[r].text.size();
    const std::size_t begin = r == from.run ? from.at : 0;
    const std::size_t end = r == to.run ? to.at : size;
    if (begin < end) visit(line[r], begin, end);
  }
}

// Appends the runs of Line from From to To.
void AppendStretch(StepLine& runs, const StepLine& line, Place from, Place to) {
  ForEachRun(line, from, to, [&](const StepRun& run, std::size_t begin, std::size_t end) {
    if (begin == 0 && end == run.text.size()) {
      Append(runs, run);
    } else {
      // Only plain text of the steps' own and the input are cut.
      AppendText(runs, run.kind, std::u16string_view(run.text).substr(begin, end - begin), !run.spoken.empty());
    }
  });
}

// What a piece of at most four characters is, as copied: a word of one or
// two letters (a preposition or a conjunction, kept with the word after
// it), or a short number (kept with the words beside it).
struct Short {
  bool word = false;
  bool number = false;
};

[[nodiscard]] Short ShortPiece(const StepLine& line, const Piece& piece) {
  if (piece.width > 4) return {};
  std::size_t units = 0;
  bool letters = true;
  bool digitFirst = false;
  ForEachRun(line, piece.start, piece.end, [&](const StepRun& run, std::size_t begin, std::size_t end) {
    const std::u16string_view text = std::u16string_view(run.text).substr(begin, end - begin);
    // An index's or an exponent's digits are copied as other characters.
    if (units == 0) digitFirst = run.kind != RunKind::Index && run.kind != RunKind::Exponent && IsDigit(text[0]);
    units += text.size();
    letters = letters && std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'А' && c <= u'я'; });
  });
  return {units > 0 && units <= 2 && letters, digitFirst && units <= 4};
}

[[nodiscard]] Cut CutAtJoints(const StepLine& line) {
  Cut cut(1);
  const auto join = [&](Joint joint, Place end, Place next) {
    cut.back().joint = joint;
    cut.back().end = end;
    cut.push_back({next, {}, 0, {}});
  };
  bool formula = false;
  for (std::size_t r = 0; r < line.size(); ++r) {
    const StepRun& run = line[r];
    if (!Breakable(run)) {
      cut.back().width += Width(run.text);
      continue;
    }
    const std::u16string_view text = run.text;
    std::size_t start = 0;
    for (std::size_t i = text.find(u' '); i != std::u16string_view::npos; i = text.find(u' ', i + 1)) {
      cut.back().width += Width(text.substr(start, i - start));
      if (SignAt(text, i)) {
        join({text[i + 1], SignRank(text[i + 1])}, {r, i}, {r, i + 3});
        formula = true;
        i += 2;
      } else {
        // After a comma or a colon a formula's list goes on; elsewhere a
        // space is between words.
        const char16_t before = i > 0 ? text[i - 1] : u'\0';
        join({0, before == u',' || before == u';' || before == u':' ? kAfterComma : kBetweenWords}, {r, i},
             {r, i + 1});
      }
      start = i + 1;
    }
    cut.back().width += Width(text.substr(start));
  }
  cut.back().end = {line.size(), 0};
  for (std::size_t j = 0; j + 1 < cut.size(); ++j) {
    Joint& joint = cut[j].joint;
    if (joint.sign) continue;
    // In a sentence every space is alike.
    if (!formula) joint.rank = kBetweenWords;
    const Short before = ShortPiece(line, cut[j]);
    if (before.word || before.number || ShortPiece(line, cut[j + 1]).number) joint.rank = kKeptTogether;
  }
  return cut;
}

// Returns Cut with every piece wider than Room cut between the characters
// of its plain runs and its echoes of the input; an index or an exponent
// stays with the character before it.
[[nodiscard]] Cut CutWidePieces(const StepLine& line, Cut cut, std::size_t room) {
  std::size_t wide = 0;
  for (const Piece& piece : cut) wide += piece.width > room ? piece.width : 0;
  if (wide == 0) return cut;
  Cut narrow;
  narrow.reserve(cut.size() + wide);
  for (const Piece& piece : cut) {
    if (piece.width <= room) {
      narrow.push_back(piece);
      continue;
    }
    narrow.push_back({piece.start, {}, 0, {}});
    ForEachRun(line, piece.start, piece.end, [&](const StepRun& run, std::size_t begin, std::size_t end) {
      const std::u16string_view text = run.text;
      if (!Cuttable(run)) {
        narrow.back().width += Width(text.substr(begin, end - begin));
        return;
      }
      const std::size_t r = static_cast<std::size_t>(&run - line.data());
      for (std::size_t at = begin; at < end; at += CodePointWidth(text, at)) {
        if (at > begin) {
          narrow.back().end = {r, at};
          narrow.back().joint = {0, kInsideNumber, true};
          narrow.push_back({{r, at}, {}, 0, {}});
        }
        narrow.back().width += 1;
      }
    });
    narrow.back().end = piece.end;
    narrow.back().joint = piece.joint;
  }
  return narrow;
}

// A joint at the end of the line it breaks (" +"), or at the start of the
// next ("+ "); inside a line it stands as in the runs.
[[nodiscard]] std::size_t InnerWidth(const Joint& joint) { return joint.inside ? 0 : joint.sign ? 3 : 1; }
[[nodiscard]] std::size_t EndWidth(const Joint& joint) { return joint.sign ? 2 : 0; }
[[nodiscard]] std::size_t HeadWidth(const Joint& joint) { return joint.sign ? 2 : 0; }

// Returns the joint to break the line from piece First at, the line
// starting HeadWidth characters in; or the joints' count, for the end, when
// the rest fits or no break would help.
[[nodiscard]] std::size_t BreakAfter(const Cut& cut, std::size_t first, std::size_t headWidth, std::size_t width) {
  const std::size_t end = cut.size() - 1;
  std::size_t used = headWidth + cut[first].width;
  // The best break that fills at least half the line, the best of those
  // that fill less, and the first joint at which the line no longer fits.
  std::size_t full = end;
  std::size_t part = end;
  std::size_t overflow = end;
  int fullRank = kInsideNumber + 1;
  int partRank = kInsideNumber + 1;
  for (std::size_t j = first; j < end; ++j) {
    const Joint& joint = cut[j].joint;
    const std::size_t lineWidth = used + EndWidth(joint);
    if (lineWidth > width) {
      overflow = j;
      break;
    }
    const bool fills = 2 * lineWidth >= width;
    std::size_t& best = fills ? full : part;
    int& bestRank = fills ? fullRank : partRank;
    if (joint.rank <= bestRank) {
      best = j;
      bestRank = joint.rank;
    }
    used += InnerWidth(joint) + cut[j + 1].width;
  }
  if (overflow == end && used <= width) return end;
  if (full != end) return full;
  // A short line helps only where what follows it fits the next line.
  if (part != end && kContinuationIndent.size() + HeadWidth(cut[part].joint) + cut[part + 1].width <= width) {
    return part;
  }
  // Else the line runs over: to its first joint past the width, or whole.
  return overflow;
}

[[nodiscard]] std::u16string_view SignWord(char16_t sign) {
  switch (sign) {
    case u'=': return texts::kStepsSaidEquals;
    case u'+': return texts::kStepsSaidPlus;
    case u'-':
    case u'−': return texts::kStepsSaidMinus;
    case u'·':
    case u'×': return texts::kStepsSaidTimes;
    default: return texts::kStepsSaidDivided;
  }
}

// Whether a character is read as it stands, whatever stands beside it:
// all but the spaces and the signs. A table, as every character of a line
// is asked.
inline constexpr auto kReadAsItStands = [] {
  std::array<bool, 256> table{};
  table.fill(true);
  for (const char16_t c : std::u16string_view(u" +-:=·×÷")) table[c] = false;
  return table;
}();

[[nodiscard]] bool ReadAsItStands(char16_t c) { return c < kReadAsItStands.size() ? kReadAsItStands[c] : c != u'−'; }

// Reads the signs of a plain text as words.
void ReadPlain(std::u16string_view text, std::u16string& words) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (ReadAsItStands(c)) {
      // A stretch with nothing to read as a word is copied at once.
      std::size_t end = i + 1;
      while (end < text.size() && ReadAsItStands(text[end])) ++end;
      words.append(text.substr(i, end - i));
      i = end - 1;
      continue;
    }
    const bool spacedBefore = i == 0 || text[i - 1] == u' ';
    const bool spacedAfter = i + 1 == text.size() || text[i + 1] == u' ';
    if (IsSign(c) && spacedBefore && spacedAfter) {
      words += SignWord(c);
    } else if (c == u'·') {
      words += u' ';
      words += texts::kStepsSaidTimes;
      words += u' ';
    } else if ((c == u'-' || c == u'−') && i + 1 < text.size() && IsDigit(text[i + 1]) &&
               (spacedBefore || text[i - 1] == u'(')) {
      words += texts::kStepsSaidMinus;
      words += u' ';
    } else {
      words += c;
    }
  }
}

// Appends Line in words (see SpokenText), leaving out the first Skip units
// of its first run: the head of a continuation, which is not read aloud.
void AppendSpoken(const StepLine& line, std::size_t skip, std::u16string& words) {
  // Consecutive plain runs are read as one text, so a sign is seen with
  // the spaces around it; a lone one is read where it stands.
  std::u16string joined;
  std::u16string_view single;
  bool pending = false;  // whether Single is a plain text not yet read
  const auto flush = [&] {
    ReadPlain(pending ? single : std::u16string_view(joined), words);
    pending = false;
    joined.clear();
  };
  for (std::size_t i = 0; i < line.size(); ++i) {
    const StepRun& run = line[i];
    std::u16string_view text = run.text;
    if (i == 0 && skip > 0) {
      if (skip >= text.size()) continue;
      text.remove_prefix(skip);
    }
    if (!run.spoken.empty()) {
      flush();
      words += run.spoken;
    } else if (run.kind == RunKind::Index || run.kind == RunKind::Exponent) {
      flush();
      words += run.kind == RunKind::Index ? texts::kStepsSaidIndex : texts::kStepsSaidExponent;
      words += text;
    } else if (!pending && joined.empty()) {
      single = text;
      pending = true;
    } else {
      if (pending) joined = single;
      pending = false;
      joined += text;
    }
  }
  flush();
}

[[nodiscard]] std::size_t TextSize(const StepLine& line) {
  std::size_t size = 0;
  for (const StepRun& run : line) size += run.text.size();
  return size;
}

void AppendPlainRunText(std::u16string& out, RunKind kind, std::u16string_view text) {
  static constexpr std::u16string_view kSubscripts = u"₀₁₂₃₄₅₆₇₈₉";
  static constexpr std::u16string_view kSuperscripts = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
  if (kind != RunKind::Index && kind != RunKind::Exponent) {
    out += text;
    return;
  }
  const std::u16string_view digits = kind == RunKind::Index ? kSubscripts : kSuperscripts;
  for (char16_t c : text) {
    if (c >= u'0' && c <= u'9') c = digits[c - u'0'];
    if (kind == RunKind::Exponent && c == u'-') c = u'⁻';
    out += c;
  }
}

void AppendPlainLineText(std::u16string& out, const StepLine& line) {
  for (const StepRun& run : line) AppendPlainRunText(out, run.kind, run.text);
}

// One drawn line of Kind from the runs of a line or of a piece of it,
// whose first HeadSize units are the head of a continuation (its indent
// and the sign it repeats), which is not read aloud.
[[nodiscard]] DrawnLine Drawn(DrawnKind kind, StepLine content, std::size_t headSize = 0, bool spoken = true) {
  // Words nobody will read are not composed: with «Словами» off they are
  // most of the work of a key.
  if (!spoken) return {kind, std::move(content), {}};
  // The words start with the continuation's indent, without its sign.
  const std::size_t indent = headSize > 0 ? kContinuationIndent.size() : 0;
  std::u16string words;
  words.reserve(indent + 2 * TextSize(content));
  words += kContinuationIndent.substr(0, indent);
  if (kind == DrawnKind::Heading) {
    AppendPlainLineText(words, content);
    words.erase(indent, headSize);
  } else {
    AppendSpoken(content, headSize, words);
  }
  // Without the spaces the line starts or ends with.
  const std::size_t start = words.find_first_not_of(u' ', indent);
  if (start == std::u16string::npos) {
    words.resize(indent);
  } else {
    words.resize(words.find_last_not_of(u' ') + 1);
    words.erase(indent, start - indent);
  }
  return {kind, std::move(content), std::move(words)};
}

// Appends Line as drawn lines of Kind: BrokenLines.
void AppendBroken(std::vector<DrawnLine>& lines, DrawnKind kind, const StepLine& line, std::size_t width,
                  bool spoken = true) {
  std::size_t whole = 0;
  for (const StepRun& run : line) whole += Width(run.text);
  if (whole <= width) {
    lines.push_back(Drawn(kind, line, 0, spoken));
    return;
  }
  // What is wider than a continuation line has room for, between the sign
  // it starts with and the sign it ends with, is cut too.
  const Cut cut = CutWidePieces(line, CutAtJoints(line), width - std::min(width, kContinuationIndent.size() + 4));
  const std::size_t last = cut.size() - 1;
  std::size_t first = 0;
  const Joint* repeated = nullptr;  // the joint the line before broke at
  while (true) {
    StepLine content;
    std::size_t headSize = 0;
    if (repeated) {
      // The indent, and the sign the line before ended with: "    + ".
      std::u16string head(kContinuationIndent);
      if (repeated->sign) head += {repeated->sign, u' '};
      headSize = head.size();
      AppendPlain(content, head);
    }
    const std::size_t end = BreakAfter(cut, first, headSize, width);
    AppendStretch(content, line, cut[first].start, cut[std::min(end, last)].end);
    if (end < last && cut[end].joint.sign) {
      const char16_t tail[] = {u' ', cut[end].joint.sign};
      AppendPlain(content, std::u16string_view(tail, 2));
    }
    lines.push_back(Drawn(kind, std::move(content), headSize, spoken));
    if (end >= last) return;
    repeated = &cut[end].joint;
    first = end + 1;
  }
}

// Appends the words of Line as drawn lines of Kind no wider than Width
// where a word boundary allows, continuations indented as a broken formula
// is: the words are the text, so the screen, the copy and the file agree.
void AppendWords(std::vector<DrawnLine>& lines, DrawnKind kind, const StepLine& line, std::size_t width) {
  std::u16string words = Drawn(kind, line).spoken;
  std::u16string_view rest(words);
  std::u16string_view indent;
  while (true) {
    const std::size_t room = width > indent.size() ? width - indent.size() : 1;
    std::size_t end = rest.size();
    if (Width(rest) > room) {
      // The last space within the room; a word wider than the room (a long
      // number) is cut where the line is full, as a drawn number is.
      end = rest.rfind(u' ', room);
      if (end == std::u16string_view::npos || end == 0) {
        end = 0;
        for (std::size_t n = 0; n < room && end < rest.size(); ++n) end += CodePointWidth(rest, end);
      }
    }
    std::u16string text(indent);
    text += rest.substr(0, end);
    lines.push_back({kind, {{RunKind::Plain, text}}, text});
    if (end == rest.size()) return;
    rest.remove_prefix(end);
    rest.remove_prefix(std::min(rest.find_first_not_of(u' '), rest.size()));
    if (rest.empty()) return;
    indent = kContinuationIndent;
  }
}

}  // namespace

std::u16string PlainRunText(RunKind kind, std::u16string_view text) {
  std::u16string plain;
  plain.reserve(text.size());
  AppendPlainRunText(plain, kind, text);
  return plain;
}

std::u16string PlainLineText(const StepLine& line) {
  std::u16string text;
  text.reserve(TextSize(line));
  AppendPlainLineText(text, line);
  return text;
}

std::u16string SpokenText(const StepLine& line) {
  std::u16string words;
  words.reserve(2 * TextSize(line));
  AppendSpoken(line, 0, words);
  return words;
}

std::vector<DrawnLine> BrokenLines(DrawnKind kind, const StepLine& line, std::size_t width) {
  std::vector<DrawnLine> lines;
  AppendBroken(lines, kind, line, width);
  return lines;
}

std::vector<DrawnLine> DrawnLines(const Steps& steps) {
  std::vector<DrawnLine> lines;
  std::size_t count = 0;
  for (const StepPart& part : steps.parts) count += part.lines.size() + 2;
  lines.reserve(count);
  for (std::size_t i = 0; i < steps.parts.size(); ++i) {
    const StepPart& part = steps.parts[i];
    if (i > 0) lines.push_back({DrawnKind::Blank, {}, {}});
    if (!part.heading.empty()) AppendBroken(lines, DrawnKind::Heading, {{RunKind::Plain, part.heading}}, kStepsLineWidth);
    for (const StepLine& line : part.lines) AppendBroken(lines, DrawnKind::Line, line, kStepsLineWidth);
  }
  return lines;
}

std::vector<DrawnLine> DrawnLines(const Steps& steps, const Layout& layout) {
  const std::size_t lineWidth = std::max(layout.width, kNarrowestLine);
  const std::size_t headingWidth = layout.headingWidth == 0 ? lineWidth : std::max(layout.headingWidth, kNarrowestLine);
  std::vector<DrawnLine> lines;
  std::size_t count = 0;
  for (const StepPart& part : steps.parts) count += part.lines.size() + 2;
  lines.reserve(count);
  const auto append = [&](DrawnKind kind, const StepLine& line) {
    const std::size_t width = kind == DrawnKind::Heading ? headingWidth : lineWidth;
    if (layout.words) {
      AppendWords(lines, kind, line, width);
    } else {
      AppendBroken(lines, kind, line, width, false);
    }
  };
  for (std::size_t i = 0; i < steps.parts.size(); ++i) {
    const StepPart& part = steps.parts[i];
    if (i > 0) lines.push_back({DrawnKind::Blank, {}, {}});
    if (!part.heading.empty()) append(DrawnKind::Heading, {{RunKind::Plain, part.heading}});
    for (const StepLine& line : part.lines) append(DrawnKind::Line, line);
  }
  return lines;
}

std::u16string ReadableLineText(const DrawnLine& line) {
  std::u16string text;
  for (const StepRun& run : line.runs) {
    if (run.kind == RunKind::Index || run.kind == RunKind::Exponent) {
      // The reading the words give the run alone: " по основанию 16".
      text += SpokenText({run});
    } else {
      text += run.text;
    }
  }
  return text;
}

std::u16string DrawnLineText(const DrawnLine& line, bool words) {
  return words ? line.spoken : PlainLineText(line.runs);
}

std::u16string DrawnText(const std::vector<DrawnLine>& lines, std::u16string_view lineEnd, bool words) {
  std::size_t size = 0;
  for (const DrawnLine& line : lines) size += lineEnd.size() + (words ? line.spoken.size() : TextSize(line.runs));
  std::u16string text;
  text.reserve(size);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += lineEnd;
    if (words) {
      text += lines[i].spoken;
    } else {
      AppendPlainLineText(text, lines[i].runs);
    }
  }
  return text;
}

std::u16string StepsPlainText(const Steps& steps, std::u16string_view lineEnd) {
  return DrawnText(DrawnLines(steps), lineEnd, false);
}

std::u16string ReadableText(const std::vector<DrawnLine>& lines, std::u16string_view lineEnd) {
  std::u16string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += lineEnd;
    text += ReadableLineText(lines[i]);
  }
  return text;
}
