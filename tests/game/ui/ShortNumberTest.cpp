/*
 * Checks the short text for large numbers, from plain digits up to two-letter suffixes and
 * negative values.
 */
#include <gtest/gtest.h>

#include "game/ui/ShortNumber.h"

// Digits are cut, not rounded: 1999999999 gives 1.99B, so the text does not overstate the size of
// an amount.
TEST(ShortNumber, ThreeTruncatedDigitsAndTheLetterOfTheirPower) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1.00K"},
      {12345, "12.3K"},
      {999999, "999K"},
      {1234567, "1.23M"},
      {1999999999, "1.99B"},
      {123456789012345, "123T"},
      {1000000000000000, "1AA"},
      {1050000000000000, "1.05AA"},
      {1500000000000000, "1.50AA"},
      {23000000000000000, "23AA"},
      {23400000000000000, "23.4AA"},
      {1000000000000000000, "1AB"},
      {-12345, "-12.3K"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(hc::ui::ShortNumber(value), text) << value;
}
