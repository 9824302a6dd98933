#pragma once
// Dates in the round-trip text form the daily rewards keep in the preferences:
// "2024-05-01T13:45:12.0000000+02:00" (local date and time, seven fraction digits, the zone's
// offset from UTC). Reading also takes the forms other writers of that format use: fewer or no
// fraction digits, "Z" for UTC, or no zone at all (read as local time).
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace hc::services {

class RoundTripDate {
 public:
  // `when` in this machine's local time zone.
  static std::string Format(std::time_t when);
  // `when` at a fixed offset east of UTC, in seconds.
  static std::string Format(std::time_t when, long offsetSeconds);
  // The moment the text names; nothing for a text that is not a whole, valid date of this form.
  static std::optional<std::time_t> Parse(std::string_view text);
};

}  // namespace hc::services
