#include "game/services/LeaderboardController.h"

#include "engine/core/Log.h"
#include "game/services/GameServiceManager.h"

namespace hc::services {

// The configuration carries no service ids yet, so each board goes by its own name.
std::optional<std::string> LeaderboardController::TryGetLeaderboard(LeaderboardNames board) const {
  const std::string_view id = ToString(board);
  if (id.empty()) return std::nullopt;
  return std::string(id);
}

void LeaderboardController::ReportScore(LeaderboardNames board, std::int64_t score,
                                        const std::function<void(bool)>& done) {
  const auto id = TryGetLeaderboard(board);
  if (!id) {
    engine::Log::Error("No leaderboard " + std::to_string(static_cast<int>(board)));
    if (done) done(false);
    return;
  }
  GameServiceManager::Instance().ReportScore(*id, score, done);
}

void LeaderboardController::LoadScore(LeaderboardNames board,
                                      const std::function<void(std::int64_t)>& done) const {
  const auto id = TryGetLeaderboard(board);
  if (!id) {
    engine::Log::Error("No leaderboard " + std::to_string(static_cast<int>(board)));
    if (done) done(0);
    return;
  }
  GameServiceManager::Instance().GetScore(*id, done);
}

}  // namespace hc::services
