#pragma once
// Which scores a leaderboard load takes: of today, of this week, or of all time.
namespace hc::services {

enum class LeaderboardTimeScope : int {
  Today = 0,
  Week = 1,
  AllTime = 2,
};

}  // namespace hc::services
