// Tests of the exact wide integer the steps' sums are worked in.
#include "wideint.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(WideUintTest, ExactBeyondSixtyFourBits) {
  EXPECT_EQ(WideUint(0).ToDecimal(), "0");
  EXPECT_EQ((WideUint(18446744073709551615u) + WideUint(1)).ToDecimal(), "18446744073709551616");
  EXPECT_EQ((WideUint(18446744073709551615u) * 16).ToDecimal(), "295147905179352825840");
  EXPECT_EQ(WideUint::Power(2, 128).ToDecimal(), "340282366920938463463374607431768211456");
  EXPECT_EQ((WideUint::Power(2, 128) - WideUint(1)).ToDecimal(),
            "340282366920938463463374607431768211455");
  // The zeros inside a long number are kept.
  EXPECT_EQ((WideUint::Power(10, 40) + WideUint(1)).ToDecimal(),
            "10000000000000000000000000000000000000001");
  // The largest term the steps make: the digit 168 ("я") times 16^255.
  EXPECT_EQ((WideUint::Power(16, 255) * 168).ToDecimal(),
            "188757779160543170311577045032847597029887582788942190137101585215619309595776011289"
            "343901188527912822176119573864963025541729257255137453617489802171447830596656288096"
            "108759540117330581308398825425737099689256057280058216459586025547608766067868599021"
            "5180362188156131519446082354037021200771241461054353440768");
  EXPECT_EQ(WideUint(5).ToUint64(), 5u);
  EXPECT_EQ(WideUint::Power(2, 64).ToUint64(), std::nullopt);
  EXPECT_LT(WideUint::Power(2, 64), WideUint::Power(3, 41));
}

}  // namespace
