#pragma once
// A loaded page of a leaderboard: its top rows and the player's own row, which may lie below
// them or be missing when the player has no score there.
#include <optional>
#include <string>
#include <vector>

#include "game/services/LeaderboardEntry.h"

namespace hc::services {

struct LeaderboardScores {
  std::string leaderboardId;
  std::vector<LeaderboardEntry> entries;
  std::optional<LeaderboardEntry> player;
};

}  // namespace hc::services
