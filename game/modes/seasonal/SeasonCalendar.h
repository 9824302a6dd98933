#pragma once
// When each holiday mode is in season, by the local date: Halloween from 15 October to 5 November,
// Christmas from 1 December to 10 January (across the new year). Both days of each edge count.
#include <ctime>
#include <optional>

#include "game/base/TypeGameEnum.h"

namespace hc::modes::seasonal {

class SeasonCalendar {
 public:
  // `month` 1..12, `day` 1..31.
  static bool IsInSeason(base::TypeGameEnum mode, int month, int day);
  // The holiday in season on that date, if any (the two seasons never overlap).
  static std::optional<base::TypeGameEnum> SeasonOn(int month, int day);
  static std::optional<base::TypeGameEnum> SeasonOn(const std::tm& localDate);
  // The season of the game's calendar (engine::WallClock) today.
  static std::optional<base::TypeGameEnum> SeasonToday();
};

}  // namespace hc::modes::seasonal
