/*
 * Checks the text in which the end of a sticker period is stored. Format writes one fixed form in
 * local time; Parse reads that form and several older ones, or returns nothing and gives a reason.
 * The expected moments come from Local, which uses the machine's own time zone as the texts do, so
 * the results hold in whatever zone the tests run.
 */
#include "game/modes/sticker/StickerPeriodText.h"

#include <clocale>
#include <string>

#include <gtest/gtest.h>

namespace hc::modes::sticker {
namespace {

std::time_t Local(int year, int month, int day, int hour, int minute, int second) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  // Lets mktime find out whether summer time applies on that date; a fixed 0 or 1 could shift the
  // moment by an hour.
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

TEST(StickerPeriodText, WritesTheFixedIsoFormAndReadsItBack) {
  const std::time_t moment = Local(2026, 12, 24, 15, 4, 5);
  EXPECT_EQ(StickerPeriodText::Format(moment), "2026-12-24T15:04:05");
  EXPECT_EQ(StickerPeriodText::Parse("2026-12-24T15:04:05"), moment);
}

// The period end used to be written in the device language's short date and long time; a
// profile from then must keep its period instead of restarting the wait.
TEST(StickerPeriodText, PeriodEndInTheOldLocaleFormIsStillRead) {
  const std::time_t afternoon = Local(2026, 12, 24, 15, 4, 5);
  // A day that could also be a month, so it shows the order chosen for each separator: with
  // slashes 3/7 is month first, with dots 07.03 is day first, and both mean 7 March. With slashes,
  // day first is accepted in the case below only because 24 is no month.
  const std::time_t morning = Local(2026, 3, 7, 9, 30, 0);
  struct Case {
    const char* text;
    std::time_t expected;
  } cases[] = {
      {"12/24/2026 3:04:05 PM", afternoon},  // English (United States)
      {"3/7/2026 9:30:00 AM", morning},
      {"12/24/2026 15:04:05", afternoon},  // invariant
      {"24.12.2026 15:04:05", afternoon},  // German, Russian
      {"07.03.2026 09:30:00", morning},
      {"24/12/2026 15:04:05", afternoon},  // French, Spanish (day cannot be a month)
      {"2026/12/24 15:04:05", afternoon},  // Japanese, Chinese
      {"2026-12-24 15:04:05", afternoon},
      {"24-12-2026 15:04:05", afternoon},
  };
  for (const Case& c : cases) EXPECT_EQ(StickerPeriodText::Parse(c.text), c.expected) << c.text;
}

TEST(StickerPeriodText, TextsThatNameNoMomentAreRefusedWithAReason) {
  // Several of these look right but name no real moment. mktime alone would turn 30 February 2026
  // into 2 March without complaint, 13 has no place beside PM, and 31/31 has no month in either
  // order. Text left over after a complete date is refused as well.
  const char* cases[] = {"",
                         "tomorrow",
                         "2026-13-01T00:00:00",
                         "2026-02-30T10:00:00",
                         "2026-12-24T25:00:00",
                         "2026-12-24T15:04:05junk",
                         "12/24/2026 13:04:05 PM",
                         "31/31/2026 10:00:00",
                         "0000-01-01T00:00:00",
                         "2026-12-24T15:04:05 and a very long tail of text"};
  for (const char* text : cases) {
    // New for each text, so a reason left from the case before cannot pass for this one.
    std::string error;
    EXPECT_FALSE(StickerPeriodText::Parse(text, &error).has_value()) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(StickerPeriodText, TheWrittenFormDoesNotDependOnTheProcessLocale) {
  const std::time_t moment = Local(2026, 12, 24, 15, 4, 5);
  const std::string before = StickerPeriodText::Format(moment);
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ja_JP.UTF-8", "C.UTF-8"}) {
    // A locale that is not installed gives null and changes nothing, so it is passed over.
    if (!std::setlocale(LC_ALL, name)) continue;
    EXPECT_EQ(StickerPeriodText::Format(moment), before) << name;
    EXPECT_EQ(StickerPeriodText::Parse(before), moment) << name;
  }
  // Puts the process-wide locale back for the tests that run after this one.
  std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace hc::modes::sticker
