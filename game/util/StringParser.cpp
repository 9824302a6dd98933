/*
 * Formats a time by rounding or taking it as whole milliseconds, then cutting those into clock
 * parts; both overloads share that split and its clamp at zero.
 */
#include "game/util/StringParser.h"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

namespace hc::util {
namespace {

struct Parts {
  std::int64_t totalMs;
  int hours, minutes, seconds, millis;
};

Parts Split(std::int64_t ms) {
  if (ms < 0) ms = 0;
  // Each part is what remains within the next larger unit: 3909000 ms is 65 whole minutes, so 1 h
  // 5 min, and 9 s.
  return Parts{ms, static_cast<int>(ms / 3600000 % 24), static_cast<int>(ms / 60000 % 60),
               static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000)};
}

}  // namespace

std::string StringParser::GetTimeString(double seconds, bool isNeedMilli) {
  // Spans keep whole milliseconds, rounded: 7.45 s is 7 s 450 ms, not 449.
  const double clamped = std::isfinite(seconds) && seconds > 0 ? std::min(seconds, 9.0e15 / 1000) : 0.0;
  const Parts p = Split(std::llround(clamped * 1000.0));
  if (p.hours > 0) return fmt::format("{}h {:02}m {:02}s", p.hours, p.minutes, p.seconds);
  // Exactly 10000 ms still shows hundredths, "10:00"; 10001 ms shows "00:10".
  if (!isNeedMilli || p.totalMs > 10000) return fmt::format("{:02}:{:02}", p.minutes, p.seconds);
  return fmt::format("{:02}:{:02}", p.seconds, p.millis / 10);
}

std::string StringParser::GetTimeString(std::chrono::milliseconds timeSpan) {
  const Parts p = Split(timeSpan.count());
  return fmt::format("{:02}:{:02}:{:02}", p.hours, p.minutes, p.seconds);
}

}  // namespace hc::util
