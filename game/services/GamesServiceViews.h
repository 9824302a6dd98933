#pragma once
// Where the local games service opens its achievements and leaderboard screens. The service sits
// below the screens, so the application hands it the two openers at start; without them (tests,
// tools) the service writes what the screens would show to the log.
#include <functional>

namespace hc::services {

struct GamesServiceViews {
  std::function<void()> showAchievements;
  std::function<void()> showLeaderboard;
};

}  // namespace hc::services
