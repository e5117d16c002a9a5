// The About box's lines, as both editions show them: the version is the one
// the build was given, the copyright line the one LICENSE carries.
#include "about.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::u16string Widen(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

TEST(AboutTest, NamesTheProgramItsVersionCopyrightAndLicence) {
  const std::vector<std::u16string> expected = {
      u"Радиксон, версия " + Widen(RADIXON_TEST_VERSION),
      u"Переводит целые числа между системами счисления с основаниями от 2 до 16.",
      Widen(RADIXON_TEST_COPYRIGHT),
      u"Лицензия MIT",
  };
  EXPECT_EQ(AboutLines(), expected);
  EXPECT_EQ(AboutText(u"\r\n"), expected[0] + u"\r\n" + expected[1] + u"\r\n" + expected[2] + u"\r\n" + expected[3]);
}

}  // namespace
