// Tests of the results as a file and as copied text.
#include "core_helpers.h"
#include "display.h"
#include "results.h"
#include "results_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The snapshot the window takes when its fields show Input read in Base.
ResultsSnapshot Shown(std::u16string_view input, Radix base) {
  return SnapshotOf(input, base, ReadoutFor(input, base).results);
}

TEST(ResultsFileTest, HexFfInFull) { EXPECT_EQ(EncodeResultsFile(LinesOf(Shown(u"ff", 16))), kFfInBase16File); }

TEST(ResultsFileTest, EmptiedInputIsTheBareLabelAndZeros) {
  const std::string file = EncodeResultsFile(LinesOf(Shown(u"", 10)));
  // Five label letters, the colon, six spaces and CR LF make up the 14 bytes, so anything written
  // after the padding would fail here.
  EXPECT_EQ(file.substr(0, 14), "\xd7\xe8\xf1\xeb\xee:      \r\n");
  // The CR LF in front of the pattern ties the match to the start of a line, and the one behind it
  // shows that nothing follows the zero.
  EXPECT_NE(file.find("\r\n 2 - \xff      0\r\n"), std::string::npos);
  EXPECT_NE(file.find("\r\n16 - \xff      0\r\n"), std::string::npos);
}

TEST(ResultsFileTest, AnEmptyValueLeavesTheBareLabel) {
  ResultsSnapshot snapshot{u"0", 10, {}};
  // results[i] holds the value in base i + 2 and is written on lines[i + 3], so index 8 is base 10
  // and shows up on lines[11]; the other values stay empty.
  snapshot.results[8].push_back(u'0');
  const ResultsLines lines = LinesOf(snapshot);
  EXPECT_EQ(lines[3], u" 2 - я      ");
  EXPECT_EQ(lines[11], u"10 - я      0");
  EXPECT_EQ(lines[17], u"16 - я      ");
}

TEST(ResultsFileTest, NegativeKeepsItsSignInEveryBase) {
  // Sixteen f are 2^64 - 1, which reads as -1 in a signed 64-bit number.
  const ResultsLines lines = LinesOf(Shown(std::u16string(16, u'f'), 16));
  // The six characters skipped are the base and its label, as in "10 - я".
  for (std::size_t i = 3; i < 18; ++i) EXPECT_EQ(lines[i].substr(6), u"      -1") << "line " << i + 1;
}

TEST(ResultsFileTest, InputWithNonDigitsIsWrittenAsTyped) {
  const std::string file = EncodeResultsFile(LinesOf(Shown(u"12a-?", 10)));
  EXPECT_EQ(file.substr(0, file.find("\r\n")), "\xd7\xe8\xf1\xeb\xee:      12a-?");
}

TEST(CopyTextTest, FileLinesWithTheLineEndAsked) {
  const ResultsLines lines = LinesOf(Shown(u"ff", 16));
  const std::u16string lf =
      u"Число:      ff\nСистема:    16\n            \n"
      u" 2 - я      11111111\n 3 - я      100110\n 4 - я      3333\n 5 - я      2010\n"
      u" 6 - я      1103\n 7 - я      513\n 8 - я      377\n 9 - я      313\n"
      u"10 - я      255\n11 - я      212\n12 - я      193\n13 - я      168\n"
      u"14 - я      143\n15 - я      120\n16 - я      ff\n";
  EXPECT_EQ(CopyText(lines, u"\n"), lf);

  const std::u16string crlf = CopyText(lines, u"\r\n");
  EXPECT_EQ(crlf.substr(0, 32), u"Число:      ff\r\nСистема:    16\r\n");
  // Each of the 18 lines gains one CR, so the whole text grows by 18.
  EXPECT_EQ(crlf.size(), lf.size() + 18);
  EXPECT_EQ(crlf.substr(crlf.size() - 16), u"16 - я      ff\r\n");
}

TEST(CopyTextTest, InputAsTypedWithoutReduction) {
  // The clipboard holds Unicode: no "?" for what Windows-1251 lacks.
  const ResultsLines lines = LinesOf(Shown(u"1\U0001F600", 10));
  // 13 characters up to the 1, two UTF-16 units for the emoji and the line end give 16.
  EXPECT_EQ(CopyText(lines, u"\n").substr(0, 16), u"Число:      1\U0001F600\n");
}

}  // namespace
