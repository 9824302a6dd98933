/*
 * Checks that SaturatingCast turns a floating-point value into an integer by truncating toward
 * zero, gives the nearer end of the target type for values out of range, and gives 0 for NaN. The
 * first test runs a table of doubles against int. The second moves the source to float and the
 * target to other widths and signs, where the ends lie elsewhere.
 */
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/SaturatingCast.h"

namespace {
using hc::engine::SaturatingCast;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// Regression: a money reward of 3e9 went through static_cast<int>, which has no defined result
// for it; on x86 it came out as INT_MIN and turned the reward into a debt.
TEST(SaturatingCast, FloatsOutsideTheIntRangeGiveTheNearestEndAndNaNGivesZero) {
  const struct {
    const char* name;
    // Held as double so that 2147483647.9 and -2147483648.5 keep their fractions; just below 2^31
    // neighbouring floats are 128 apart.
    double value;
    int expected;
  } cases[] = {
      {"nan", kNaN, 0},
      {"+inf", kInf, kMax},
      {"-inf", -kInf, kMin},
      {"the reward of 3e9", 3e9, kMax},
      {"huge", 1e300, kMax},
      {"negative huge", -1e300, kMin},
      {"2^31 is one past the top", 2147483648.0, kMax},
      {"just under 2^31 truncates to the top", 2147483647.9, kMax},
      {"the top itself", 2147483647.0, kMax},
      {"-2^31 is the bottom itself", -2147483648.0, kMin},
      {"just past the bottom", -2147483648.5, kMin},
      {"just above the bottom truncates toward zero", -2147483647.5, -2147483647},
      {"fractions truncate toward zero", 2.9, 2},
      {"negative fractions truncate toward zero", -2.9, -2},
      {"negative zero", -0.0, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(SaturatingCast<int>(c.value), c.expected) << c.name;
}

TEST(SaturatingCast, EveryTargetWidthAndSourcePrecisionSaturatesAtItsOwnEnds) {
  // A float can't hold INT_MAX: the largest float below 2^31 is 2147483520.
  EXPECT_EQ(SaturatingCast<int>(2147483520.0f), 2147483520);
  // 2^31 is exact as a float and is also what kMax rounds to when converted to float, so a bound
  // test written as "greater than kMax" in float would let it through.
  EXPECT_EQ(SaturatingCast<int>(2147483648.0f), kMax);
  EXPECT_EQ(SaturatingCast<int>(3e9f), kMax);
  EXPECT_EQ(SaturatingCast<int>(-3e9f), kMin);
  EXPECT_EQ(SaturatingCast<int>(kNaN), 0);
  EXPECT_EQ(SaturatingCast<std::int64_t>(1e19), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(SaturatingCast<std::int64_t>(-1e19), std::numeric_limits<std::int64_t>::min());
  // 2^53 is well inside the 64-bit range and exact as a double, so it must come back unchanged.
  EXPECT_EQ(SaturatingCast<std::int64_t>(9007199254740992.0), 9007199254740992);
  EXPECT_EQ(SaturatingCast<std::uint8_t>(300.0f), 255);
  EXPECT_EQ(SaturatingCast<std::uint8_t>(-1.0f), 0);
  // Truncation alone brings -0.5 to 0, while -1 above gets there by saturating.
  EXPECT_EQ(SaturatingCast<std::uint8_t>(-0.5f), 0);
  EXPECT_EQ(SaturatingCast<std::uint32_t>(4294967296.0), std::numeric_limits<std::uint32_t>::max());
  EXPECT_EQ(SaturatingCast<std::int16_t>(-40000.0), std::numeric_limits<std::int16_t>::min());
  static_assert(SaturatingCast<int>(1e10) == kMax, "usable in constant expressions");
}

}  // namespace
