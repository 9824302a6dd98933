#pragma once
// Leaderboards of the games service.
namespace hc::services {

enum class LeaderboardNames : int {
  Main = 0,
};

}  // namespace hc::services
