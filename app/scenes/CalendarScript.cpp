/*
 * Pins the game's calendar to local noon of one day, on a script command or from an environment
 * variable. Both ways parse the date with LocalNoon and install a clock source that returns that
 * same moment at each call, so time stands still. Text that fails to parse leaves the clock source
 * as it was.
 */
#include "app/scenes/CalendarScript.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/input/InputScript.h"

namespace hc::app {
namespace {

using engine::InputScript;

std::optional<std::time_t> LocalNoon(const std::string& date) {
  int year = 0, month = 0, day = 0;
  char tail = 0;
  // The %c is there to catch leftovers: text after the day makes sscanf return 4, and a missing
  // part makes it return less than 3.
  if (std::sscanf(date.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &tail) != 3 || year < 1970 ||
      year > 2100 || month < 1 || month > 12 || day < 1 || day > 31)
    return std::nullopt;
  std::tm tm{};
  // A tm counts years from 1900 and months from 0.
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = 12;
  // A negative value lets mktime work out whether daylight saving applies on that day.
  tm.tm_isdst = -1;
  const std::time_t at = std::mktime(&tm);
  if (at == static_cast<std::time_t>(-1)) return std::nullopt;
  return at;
}

InputScript::Outcome Calendar(const std::vector<std::string>& args) {
  if (args.size() != 1) return InputScript::Outcome::Fail("calendar needs YYYY-MM-DD or system");
  if (args[0] == "system") {
    engine::WallClock::SetSource(nullptr);
    return InputScript::Outcome::Done();
  }
  const std::optional<std::time_t> at = LocalNoon(args[0]);
  if (!at) return InputScript::Outcome::Fail("calendar: '" + args[0] + "' is no date YYYY-MM-DD");
  engine::WallClock::SetSource([noon = *at] { return noon; });
  return InputScript::Outcome::Done();
}

}  // namespace

void RegisterCalendarScript() {
  InputScript::RegisterCheckedCommand("calendar", Calendar);
}

void ApplyCalendarFromEnvironment() {
  const char* date = std::getenv("HONEYCOMB_CALENDAR");
  // An empty variable counts as unset and gives no warning.
  if (!date || !*date) return;
  if (const std::optional<std::time_t> at = LocalNoon(date))
    engine::WallClock::SetSource([noon = *at] { return noon; });
  else
    engine::Log::Warning(std::string("HONEYCOMB_CALENDAR='") + date +
                         "' is no date YYYY-MM-DD; the system clock stays");
}

}  // namespace hc::app
