#pragma once
// A wait as a countdown label: "01:05:09" (hours, minutes, seconds), and with the whole days
// before it once the wait is a day or longer ("2d 03:00:00" in the player's language), so a long
// wait never reads as a short one. Negative waits read as zero.
#include <chrono>
#include <string>

namespace hc::ui {

class CountdownText {
 public:
  static constexpr const char* kDaysKey = "menu_countdown_days";

  static std::string Format(std::chrono::seconds wait);
  // Only the "hh:mm:ss" of the part below a day.
  static std::string Clock(std::chrono::seconds wait);
};

}  // namespace hc::ui
