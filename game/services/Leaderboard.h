#pragma once
// A leaderboard of the game and the ids the games services know it by.
#include <string>

namespace hc::services {

struct Leaderboard {
  std::string GooglePlayServiceId;
  std::string GameCenterId;

  bool operator==(const Leaderboard&) const = default;
};

}  // namespace hc::services
