/*
 * Splits a wait into whole days and a clock for the rest, with negative waits held at zero.
 */
#include "game/ui/menu/CountdownText.h"

#include <fmt/format.h>

#include "game/ui/menu/MenuText.h"

namespace hc::ui {

std::string CountdownText::Clock(std::chrono::seconds wait) {
  // 93784 seconds leave 7384 after the whole day, which reads "02:03:04".
  const long long total = std::max<long long>(0, wait.count()) % 86400;
  return fmt::format("{:02}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
}

std::string CountdownText::Format(std::chrono::seconds wait) {
  // The same 93784 seconds give 1 day here; below 86400 the clock stands alone.
  const long long days = std::max<long long>(0, wait.count()) / 86400;
  if (days == 0) return Clock(wait);
  const std::string format = MenuText::Get(kDaysKey);
  try {
    return fmt::format(fmt::runtime(format), days, Clock(wait));
  } catch (const fmt::format_error&) {
    return fmt::format("{}d {}", days, Clock(wait));
  }
}

}  // namespace hc::ui
