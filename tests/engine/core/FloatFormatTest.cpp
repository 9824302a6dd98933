#include "engine/core/FloatFormat.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace hc::engine {
namespace {

float ReadFloat(const std::string& text) {
  return std::strtof(text.c_str(), nullptr);
}

TEST(FloatFormatTest, SpellsFloatsShortAndReadsThemBack) {
  struct Case {
    float value;
    const char* text;
    double asDouble;
  };
  const Case cases[] = {
      {0.1f, "0.1", 0.1},
      {0.25f, "0.25", 0.25},
      {1.0f / 3.0f, "0.33333334", 0.33333334},
      {-2.5f, "-2.5", -2.5},
      {0.0f, "0", 0.0},
      {100.0f, "100", 100.0},
      {16777216.0f, "16777216", 16777216.0},
      {std::numeric_limits<float>::max(), "3.4028235e+38", 3.4028235e+38},
      {std::numeric_limits<float>::denorm_min(), "1e-45", 1e-45},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShortestFloatText(c.value), c.text);
    EXPECT_EQ(ShortestFloatAsDouble(c.value), c.asDouble) << c.text;
    EXPECT_EQ(ReadFloat(ShortestFloatTextBySearch(c.value)), c.value) << c.text;
    EXPECT_EQ(std::strtod(ShortestFloatTextBySearch(c.value).c_str(), nullptr), c.asDouble) << c.text;
  }
}

TEST(FloatFormatTest, ValuesWithoutDigitsKeepTheirMeaning) {
  EXPECT_EQ(ShortestFloatText(std::numeric_limits<float>::quiet_NaN()), "nan");
  EXPECT_EQ(ShortestFloatText(std::numeric_limits<float>::infinity()), "inf");
  EXPECT_EQ(ShortestFloatText(-std::numeric_limits<float>::infinity()), "-inf");
  EXPECT_TRUE(std::isnan(ShortestFloatAsDouble(std::numeric_limits<float>::quiet_NaN())));
  EXPECT_EQ(ShortestFloatAsDouble(-std::numeric_limits<float>::infinity()),
            -std::numeric_limits<double>::infinity());
  EXPECT_EQ(ShortestFloatTextBySearch(std::numeric_limits<float>::quiet_NaN()), "nan");
  EXPECT_EQ(ShortestFloatTextBySearch(-std::numeric_limits<float>::infinity()), "-inf");
}

// The browser build's fallback against the standard library over floats of every magnitude: it
// always reads back exactly, and finds the digits of to_chars' shortest scientific spelling, except
// at a power of two whose shortest spelling lies on its wider side only, where it takes one digit
// more. (Plain to_chars writes big whole numbers out in full, "1442211692544" for 1.4422117e+12, so
// the scientific form is the one to compare with.)
TEST(FloatFormatTest, ThePrintfSearchFindsToCharsDigits) {
  std::mt19937 rng(20261223);
  int differences = 0;
  for (int i = 0; i < 50000; ++i) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
    if (!std::isfinite(value)) continue;
    const std::string searched = ShortestFloatTextBySearch(value);
    ASSERT_EQ(ReadFloat(searched), value) << searched;
    char buf[48];
    const auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific).ptr;
    double expected = 0.0;
    std::from_chars(buf, end, expected);
    if (std::strtod(searched.c_str(), nullptr) == expected) continue;
    ++differences;
    const std::uint32_t mantissa = std::bit_cast<std::uint32_t>(value) & 0x7FFFFFu;
    EXPECT_EQ(mantissa, 0u) << searched << " vs " << std::string(buf, end);
  }
  EXPECT_LT(differences, 100);
}

}  // namespace
}  // namespace hc::engine
