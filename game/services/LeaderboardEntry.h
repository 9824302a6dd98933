#pragma once
// One row of a loaded leaderboard.
#include <cstdint>
#include <string>

namespace hc::services {

struct LeaderboardEntry {
  int rank = 0;  // 1 is the best
  // The name as the service shows it; for a battle opponent of the local service, the text key of
  // the opponent's name instead (nameKey), so it reads in the player's language.
  std::string name;
  std::string nameKey;
  std::int64_t score = 0;
  bool isPlayer = false;
  // Not a person: a battle-mode opponent the local service ranks the player among.
  bool isBattleOpponent = false;

  bool operator==(const LeaderboardEntry&) const = default;
};

}  // namespace hc::services
