// How the steps become drawn lines: the layout of the parts, the breaking of
// long lines, the words they are read aloud in, and the copied text.
#include "steps.h"

#include "texts.h"

#include <algorithm>

namespace {

// Whether a run is read as its text stands: the input's own characters.
[[nodiscard]] bool Verbatim(const StepRun& run) { return !run.spoken.empty() && run.spoken == run.text; }

// Appends Run to Line, joined to the last run when both are of one kind
// and read alike: by the general reading, or as they stand (the pieces of
// an input cut where it is wider than a line).
// Appends Text of a run of Kind to Line: read by the general reading, as
// it stands (Verbatim), or, for a whole run, as Spoken says.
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

// Whether Text is a word of one or two letters: a preposition or a
// conjunction, kept with the word after it.
[[nodiscard]] bool IsShortWord(std::u16string_view text) {
  return !text.empty() && text.size() <= 2 &&
         std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'А' && c <= u'я'; });
}

// Whether Text starts a short number, kept with the words beside it.
[[nodiscard]] bool IsShortNumber(std::u16string_view text) {
  return !text.empty() && IsDigit(text.front()) && text.size() <= 4;
}

// Whether a run may be broken inside: plain text of the steps' own.
[[nodiscard]] bool Breakable(const StepRun& run) { return run.kind == RunKind::Plain && run.spoken.empty(); }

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

// A line cut at every place it may break, without copying it: piece I runs
// from Starts[I] to Ends[I], between Joints[I - 1] and Joints[I].
struct Cut {
  std::vector<Place> starts{{}};
  std::vector<Place> ends;
  std::vector<std::size_t> widths{0};
  std::vector<Joint> joints;
};

// Calls Visit with each run of piece I, cut to the piece: the whole run
// where the piece holds it whole.
template <class Visit>
void ForEachRun(const StepLine& line, const Cut& cut, std::size_t i, Visit visit) {
  const Place start = cut.starts[i];
  const Place end = cut.ends[i];
  for (std::size_t r = start.run; r < line.size() && r <= end.run; ++r) {
    const std::u16string_view text = line[r].text;
    const std::size_t from = r == start.run ? start.at : 0;
    const std::size_t to = r == end.run ? end.at : text.size();
    if (from < to) visit(line[r], from, to);
  }
}

// Appends piece I of Line to Runs.
void AppendPiece(StepLine& runs, const StepLine& line, const Cut& cut, std::size_t i) {
  ForEachRun(line, cut, i, [&](const StepRun& run, std::size_t from, std::size_t to) {
    if (from == 0 && to == run.text.size()) {
      Append(runs, run);
    } else {
      // Only plain text of the steps' own and the input are cut.
      AppendText(runs, run.kind, std::u16string_view(run.text).substr(from, to - from), !run.spoken.empty());
    }
  });
}

// Returns the text of piece I where it is at most Most characters wide,
// else nothing: enough to tell a short word or number.
[[nodiscard]] std::u16string ShortText(const StepLine& line, const Cut& cut, std::size_t i, std::size_t most) {
  if (cut.widths[i] > most) return {};
  std::u16string text;
  ForEachRun(line, cut, i, [&](const StepRun& run, std::size_t from, std::size_t to) {
    text += PlainRunText(run.kind, std::u16string_view(run.text).substr(from, to - from));
  });
  return text;
}

[[nodiscard]] Cut CutAtJoints(const StepLine& line) {
  Cut cut;
  const auto join = [&](Joint joint, Place end, Place next) {
    cut.joints.push_back(joint);
    cut.ends.push_back(end);
    cut.starts.push_back(next);
    cut.widths.push_back(0);
  };
  bool formula = false;
  for (std::size_t r = 0; r < line.size(); ++r) {
    const StepRun& run = line[r];
    if (!Breakable(run)) {
      cut.widths.back() += Width(run.text);
      continue;
    }
    const std::u16string_view text = run.text;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] != u' ') continue;
      cut.widths.back() += Width(text.substr(start, i - start));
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
    cut.widths.back() += Width(text.substr(start));
  }
  cut.ends.push_back({line.size(), 0});
  for (std::size_t j = 0; j < cut.joints.size(); ++j) {
    Joint& joint = cut.joints[j];
    if (joint.sign) continue;
    // In a sentence every space is alike.
    if (!formula) joint.rank = kBetweenWords;
    const std::u16string before = ShortText(line, cut, j, 4);
    if (IsShortWord(before) || IsShortNumber(before) || IsShortNumber(ShortText(line, cut, j + 1, 4))) {
      joint.rank = kKeptTogether;
    }
  }
  return cut;
}

// Returns Cut with every piece wider than Room cut between the characters
// of its plain runs and its echoes of the input; an index or an exponent
// stays with the character before it.
[[nodiscard]] Cut CutWidePieces(const StepLine& line, Cut cut, std::size_t room) {
  if (std::none_of(cut.widths.begin(), cut.widths.end(), [&](std::size_t w) { return w > room; })) return cut;
  Cut narrow{{}, {}, {}, {}};
  for (std::size_t i = 0; i < cut.widths.size(); ++i) {
    if (i > 0) narrow.joints.push_back(cut.joints[i - 1]);
    narrow.starts.push_back(cut.starts[i]);
    narrow.widths.push_back(cut.widths[i]);
    if (cut.widths[i] <= room) {
      narrow.ends.push_back(cut.ends[i]);
      continue;
    }
    narrow.widths.back() = 0;
    ForEachRun(line, cut, i, [&](const StepRun& run, std::size_t from, std::size_t to) {
      if (run.kind != RunKind::Plain || !(run.spoken.empty() || Verbatim(run))) {
        narrow.widths.back() += Width(std::u16string_view(run.text).substr(from, to - from));
        return;
      }
      const std::size_t r = static_cast<std::size_t>(&run - line.data());
      for (std::size_t at = from; at < to;) {
        if (at > from) {
          narrow.joints.push_back({0, kInsideNumber, true});
          narrow.ends.push_back({r, at});
          narrow.starts.push_back({r, at});
          narrow.widths.push_back(0);
        }
        narrow.widths.back() += 1;
        at += CodePointWidth(run.text, at);
      }
    });
    narrow.ends.push_back(cut.ends[i]);
  }
  return narrow;
}

// Appends a joint as it stands inside a line (" + ", " "), at the end of
// the line it breaks (" +"), or at the start of the next ("+ ").
enum class JointAt { Inside, End, Head };

void AppendJoint(StepLine& line, const Joint& joint, JointAt where) {
  const char16_t text[] = {u' ', joint.sign, u' '};
  const std::u16string_view all(text, 3);
  if (!joint.sign) {
    if (where == JointAt::Inside && !joint.inside) AppendPlain(line, u" ");
    return;
  }
  AppendPlain(line, where == JointAt::Inside ? all : where == JointAt::End ? all.substr(0, 2) : all.substr(1));
}
[[nodiscard]] std::size_t InnerWidth(const Joint& joint) { return joint.inside ? 0 : joint.sign ? 3 : 1; }
[[nodiscard]] std::size_t EndWidth(const Joint& joint) { return joint.sign ? 2 : 0; }
[[nodiscard]] std::size_t HeadWidth(const Joint& joint) { return joint.sign ? 2 : 0; }

// Returns the joint to break the line from piece First at, the line
// starting HeadWidth characters in; or the joints' count, for the end, when
// the rest fits or no break would help.
[[nodiscard]] std::size_t BreakAfter(const Cut& cut, std::size_t first, std::size_t headWidth, std::size_t width) {
  const std::size_t end = cut.joints.size();
  std::size_t used = headWidth + cut.widths[first];
  // The best break that fills at least half the line, the best of those
  // that fill less, and the first joint at which the line no longer fits.
  std::size_t full = end;
  std::size_t part = end;
  std::size_t overflow = end;
  for (std::size_t j = first; j < end; ++j) {
    const std::size_t lineWidth = used + EndWidth(cut.joints[j]);
    if (lineWidth > width) {
      overflow = j;
      break;
    }
    std::size_t& best = 2 * lineWidth >= width ? full : part;
    if (best == end || cut.joints[j].rank <= cut.joints[best].rank) best = j;
    used += InnerWidth(cut.joints[j]) + cut.widths[j + 1];
  }
  if (overflow == end && used <= width) return end;
  if (full != end) return full;
  // A short line helps only where what follows it fits the next line.
  if (part != end && kContinuationIndent.size() + HeadWidth(cut.joints[part]) + cut.widths[part + 1] <= width) {
    return part;
  }
  // Else the line runs over: to its first joint past the width, or whole.
  return overflow;
}

[[nodiscard]] std::u16string Trimmed(std::u16string text) {
  const std::size_t start = text.find_first_not_of(u' ');
  if (start == std::u16string::npos) return {};
  text.erase(text.find_last_not_of(u' ') + 1);
  text.erase(0, start);
  return text;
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

// Reads the signs of a plain text as words.
void ReadPlain(std::u16string_view text, std::u16string& words) {
  const auto plain = [](char16_t c) { return c != u' ' && c != u'-' && c != u'−' && c != u'·' && !IsSign(c); };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (plain(c)) {
      // A stretch with nothing to read as a word is copied at once.
      std::size_t end = i + 1;
      while (end < text.size() && plain(text[end])) ++end;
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

// One drawn line of Kind from the runs of a line or of a piece of it,
// after the head of a continuation (its indent and the sign it repeats),
// which is not read aloud.
[[nodiscard]] DrawnLine Drawn(DrawnKind kind, StepLine content, std::u16string_view head) {
  std::u16string words = kind == DrawnKind::Heading ? PlainLineText(content) : SpokenText(content);
  words = Trimmed(std::move(words));
  if (!head.empty()) {
    words.insert(0, kContinuationIndent);
    if (!content.empty() && content.front().kind == RunKind::Plain && content.front().spoken.empty()) {
      content.front().text.insert(0, head);
    } else {
      content.insert(content.begin(), StepRun{RunKind::Plain, std::u16string(head)});
    }
  }
  return {kind, std::move(content), std::move(words)};
}

}  // namespace

std::u16string PlainRunText(RunKind kind, std::u16string_view text) {
  static constexpr std::u16string_view kSubscripts = u"₀₁₂₃₄₅₆₇₈₉";
  static constexpr std::u16string_view kSuperscripts = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
  std::u16string plain(text);
  if (kind != RunKind::Index && kind != RunKind::Exponent) return plain;
  const std::u16string_view digits = kind == RunKind::Index ? kSubscripts : kSuperscripts;
  for (char16_t& c : plain) {
    if (c >= u'0' && c <= u'9') c = digits[c - u'0'];
    if (kind == RunKind::Exponent && c == u'-') c = u'⁻';
  }
  return plain;
}

std::u16string PlainLineText(const StepLine& line) {
  std::u16string text;
  for (const StepRun& run : line) text += PlainRunText(run.kind, run.text);
  return text;
}

std::u16string SpokenText(const StepLine& line) {
  std::u16string words;
  std::size_t size = 0;
  for (const StepRun& run : line) size += run.text.size();
  words.reserve(2 * size);
  // Consecutive plain runs are read as one text, so a sign is seen with
  // the spaces around it.
  std::u16string plain;
  const StepRun* single = nullptr;  // the one plain run not yet read, when there is one
  const auto flush = [&] {
    ReadPlain(single ? std::u16string_view(single->text) : std::u16string_view(plain), words);
    single = nullptr;
    plain.clear();
  };
  for (const StepRun& run : line) {
    if (!run.spoken.empty()) {
      flush();
      words += run.spoken;
    } else if (run.kind == RunKind::Index || run.kind == RunKind::Exponent) {
      flush();
      words += run.kind == RunKind::Index ? texts::kStepsSaidIndex : texts::kStepsSaidExponent;
      words += run.text;
    } else if (!single && plain.empty()) {
      single = &run;
    } else {
      if (single) plain = single->text;
      single = nullptr;
      plain += run.text;
    }
  }
  flush();
  return words;
}

std::vector<DrawnLine> BrokenLines(DrawnKind kind, const StepLine& line, std::size_t width) {
  std::size_t whole = 0;
  for (const StepRun& run : line) whole += Width(run.text);
  if (whole <= width) return {Drawn(kind, line, {})};
  // What is wider than a continuation line has room for, between the sign
  // it starts with and the sign it ends with, is cut too.
  const Cut cut = CutWidePieces(line, CutAtJoints(line), width - std::min(width, kContinuationIndent.size() + 4));
  std::vector<DrawnLine> lines;
  std::size_t first = 0;
  const Joint* repeated = nullptr;  // the joint the line before broke at
  while (true) {
    StepLine head;
    if (repeated) {
      AppendPlain(head, kContinuationIndent);
      AppendJoint(head, *repeated, JointAt::Head);
    }
    const std::u16string headText = head.empty() ? std::u16string() : head.front().text;
    const std::size_t end = BreakAfter(cut, first, Width(headText), width);
    StepLine content;
    for (std::size_t i = first; i <= end && i < cut.widths.size(); ++i) {
      if (i > first) AppendJoint(content, cut.joints[i - 1], JointAt::Inside);
      AppendPiece(content, line, cut, i);
    }
    if (end < cut.joints.size()) AppendJoint(content, cut.joints[end], JointAt::End);
    lines.push_back(Drawn(kind, std::move(content), headText));
    if (end >= cut.joints.size()) return lines;
    repeated = &cut.joints[end];
    first = end + 1;
  }
}

std::vector<DrawnLine> DrawnLines(const Steps& steps) {
  std::vector<DrawnLine> lines;
  const auto add = [&](DrawnKind kind, const StepLine& line) {
    std::vector<DrawnLine> broken = BrokenLines(kind, line);
    lines.insert(lines.end(), std::make_move_iterator(broken.begin()), std::make_move_iterator(broken.end()));
  };
  for (std::size_t i = 0; i < steps.parts.size(); ++i) {
    const StepPart& part = steps.parts[i];
    if (i > 0) lines.push_back({DrawnKind::Blank, {}, {}});
    if (!part.heading.empty()) add(DrawnKind::Heading, {{RunKind::Plain, part.heading}});
    for (const StepLine& line : part.lines) add(DrawnKind::Line, line);
  }
  return lines;
}

std::u16string DrawnLineText(const DrawnLine& line, bool words) {
  return words ? line.spoken : PlainLineText(line.runs);
}

std::u16string DrawnText(const std::vector<DrawnLine>& lines, std::u16string_view lineEnd, bool words) {
  std::u16string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += lineEnd;
    text += DrawnLineText(lines[i], words);
  }
  return text;
}

std::u16string StepsPlainText(const Steps& steps, std::u16string_view lineEnd) {
  return DrawnText(DrawnLines(steps), lineEnd, false);
}
