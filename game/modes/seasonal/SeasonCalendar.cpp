/*
 * Decides which holiday a date belongs to by comparing month-and-day numbers, without the year.
 * The `SeasonOn` overloads and `SeasonToday` narrow down to one check that tries each holiday in
 * turn.
 */
#include "game/modes/seasonal/SeasonCalendar.h"

#include "engine/core/WallClock.h"

namespace hc::modes::seasonal {
namespace {

// Month and day as one number, 1015 for 15 October, so a season is a range of them.
int Key(int month, int day) {
  return month * 100 + day;
}

}  // namespace

bool SeasonCalendar::IsInSeason(base::TypeGameEnum mode, int month, int day) {
  const int key = Key(month, day);
  switch (mode) {
    case base::TypeGameEnum::HalloweenMode:
      return key >= Key(10, 15) && key <= Key(11, 5);
    case base::TypeGameEnum::ChristmasMode:
      // The season wraps round the new year, so the two ends are joined with "or": 25 December
      // (1225) passes the first test, 5 January (105) the second, and 15 June (615) neither.
      return key >= Key(12, 1) || key <= Key(1, 10);
    default:
      return false;
  }
}

std::optional<base::TypeGameEnum> SeasonCalendar::SeasonOn(int month, int day) {
  // Needed because the Christmas test is open at both ends: month 13 would give 1301 and month 0 a
  // key below 110, and both would count as Christmas.
  if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  for (base::TypeGameEnum mode : {base::TypeGameEnum::HalloweenMode, base::TypeGameEnum::ChristmasMode})
    if (IsInSeason(mode, month, day)) return mode;
  return std::nullopt;
}

std::optional<base::TypeGameEnum> SeasonCalendar::SeasonOn(const std::tm& localDate) {
  // `tm_mon` counts months from 0, so December arrives as 11; `tm_mday` already starts at 1.
  return SeasonOn(localDate.tm_mon + 1, localDate.tm_mday);
}

std::optional<base::TypeGameEnum> SeasonCalendar::SeasonToday() {
  return SeasonOn(engine::WallClock::LocalNow());
}

}  // namespace hc::modes::seasonal
