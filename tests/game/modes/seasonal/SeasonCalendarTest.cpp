// The seasons by the local date, at each edge: the first and last day count, the day beyond
// does not, and Christmas runs across the new year.
#include <ctime>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/WallClock.h"
#include "game/modes/seasonal/SeasonCalendar.h"

namespace {
using hc::base::TypeGameEnum;
using hc::modes::seasonal::SeasonCalendar;

struct DateCase {
  int month;
  int day;
  std::optional<TypeGameEnum> season;
};

constexpr auto kHalloween = TypeGameEnum::HalloweenMode;
constexpr auto kChristmas = TypeGameEnum::ChristmasMode;

const DateCase kEdges[] = {
    {10, 14, std::nullopt}, {10, 15, kHalloween},  {11, 5, kHalloween},  {11, 6, std::nullopt},
    {11, 30, std::nullopt}, {12, 1, kChristmas},   {12, 31, kChristmas}, {1, 1, kChristmas},
    {1, 10, kChristmas},    {1, 11, std::nullopt}, {7, 1, std::nullopt}, {10, 31, kHalloween},
    {12, 24, kChristmas},
};

TEST(SeasonCalendar, EachSeasonHoldsBothEdgeDaysAndNotTheDaysBeyond) {
  for (const DateCase& c : kEdges) {
    EXPECT_EQ(SeasonCalendar::SeasonOn(c.month, c.day), c.season) << c.day << "/" << c.month;
    EXPECT_EQ(SeasonCalendar::IsInSeason(kHalloween, c.month, c.day), c.season == kHalloween)
        << c.day << "/" << c.month;
    EXPECT_EQ(SeasonCalendar::IsInSeason(kChristmas, c.month, c.day), c.season == kChristmas)
        << c.day << "/" << c.month;
  }
}

TEST(SeasonCalendar, OnlyTheHolidayModesHaveSeasonsAndBadDatesHaveNone) {
  for (TypeGameEnum mode : {TypeGameEnum::Default, TypeGameEnum::BattleMode, TypeGameEnum::StickerMode})
    EXPECT_FALSE(SeasonCalendar::IsInSeason(mode, 12, 24));
  for (auto [month, day] : {std::pair{0, 5}, {13, 1}, {12, 0}, {1, 32}})
    EXPECT_EQ(SeasonCalendar::SeasonOn(month, day), std::nullopt) << day << "/" << month;
}

// Local noon of a date of 2030, so no time zone moves it to another day.
std::time_t LocalNoon(int month, int day) {
  std::tm tm{};
  tm.tm_year = 2030 - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = 12;
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

TEST(SeasonCalendar, TodayFollowsTheGamesCalendarNotTheMachinesClock) {
  for (const DateCase& c : kEdges) {
    const std::time_t at = LocalNoon(c.month, c.day);
    hc::engine::WallClock::SetSource([at] { return at; });
    EXPECT_EQ(SeasonCalendar::SeasonToday(), c.season) << c.day << "/" << c.month;
  }
  hc::engine::WallClock::SetSource(nullptr);
}

}  // namespace
