#pragma once
// Timer texts: "1h 05m 09s", "04:07", or seconds and hundredths "07:45" for short countdowns.
#include <chrono>
#include <string>

namespace hc::util {

class StringParser {
 public:
  // Negative or NaN times read as zero: a timer that ran past its end shows 00:00.
  static std::string GetTimeString(double seconds, bool isNeedMilli);
  // "hh:mm:ss" of the span's hour, minute and second components (whole days are not shown).
  static std::string GetTimeString(std::chrono::milliseconds timeSpan);
};

}  // namespace hc::util
