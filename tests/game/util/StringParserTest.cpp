/*
 * Pins down the text `StringParser::GetTimeString` gives for seconds, where the layout depends on
 * the size of the value and the flag, and for a millisecond span, which has one fixed layout.
 */
#include <chrono>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "game/util/StringParser.h"

namespace hc::util {
namespace {

struct TimeCase {
  double seconds;
  bool milli;
  const char* expected;
};

class StringParserTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(StringParserTest, Formats) {
  EXPECT_EQ(StringParser::GetTimeString(GetParam().seconds, GetParam().milli), GetParam().expected);
}

// With the flag set, values up to 10 s read as seconds and hundredths, so 7.45 gives "07:45";
// above that the same shape means minutes and seconds, so 10.5 gives "00:10". Fractions are cut,
// not rounded: 59.9 stays "00:59".
INSTANTIATE_TEST_SUITE_P(
    Cases, StringParserTest,
    ::testing::Values(TimeCase{3600, false, "1h 00m 00s"}, TimeCase{3909, true, "1h 05m 09s"},
                      TimeCase{59.9, false, "00:59"}, TimeCase{247, false, "04:07"},
                      TimeCase{7.45, true, "07:45"},
                      TimeCase{10.0, true, "10:00"},  // exactly 10 s still shows hundredths
                      TimeCase{10.5, true, "00:10"}, TimeCase{0.0, true, "00:00"},
                      TimeCase{-3.0, false, "00:00"}, TimeCase{NAN, true, "00:00"},
                      TimeCase{90000, false, "1h 00m 00s"}));  // the hour component, as the span gives it

TEST(StringParserSpanTest, HoursMinutesSecondsComponents) {
  using namespace std::chrono;
  EXPECT_EQ(StringParser::GetTimeString(duration_cast<milliseconds>(hours(2) + minutes(3) + seconds(4))),
            "02:03:04");
  // Whole days drop out: 26 h leaves 2.
  EXPECT_EQ(StringParser::GetTimeString(duration_cast<milliseconds>(hours(26) + seconds(1))), "02:00:01");
}

}  // namespace
}  // namespace hc::util
