#pragma once
// The calendar the game reads: local date and time for the evening reminder, daily rewards and the
// seasons. It is the system clock unless a run sets another source, so a test or a scripted run
// can play any day of the year without touching the machine's clock.
#include <ctime>
#include <functional>

namespace hc::engine {

class WallClock {
 public:
  using Source = std::function<std::time_t()>;

  static std::time_t Now();
  static std::tm LocalNow();
  // Null goes back to the system clock.
  static void SetSource(Source source);
};

}  // namespace hc::engine
