#pragma once
// Maps the game's leaderboards to the games service's ids and sends their scores through the
// games-service manager, so a report made while signed out fails like any other call.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/base/Singleton.h"
#include "game/services/AchievementConfig.h"
#include "game/services/LeaderboardNames.h"

namespace hc::services {

class LeaderboardController : public base::Singleton<LeaderboardController> {
 public:
  void Awake() override { engine::GameObject::DontDestroyOnLoad(GetGameObject()); }
  void SetConfig(const AchievementConfig& config) { _config = config; }
  bool HasConfig() const { return _config.has_value(); }

  // The service's id of the board; empty for a board the game does not have.
  std::optional<std::string> TryGetLeaderboard(LeaderboardNames board) const;
  void ReportScore(LeaderboardNames board, std::int64_t score, const std::function<void(bool)>& done);
  // The player's score on the board, 0 when there is none.
  void LoadScore(LeaderboardNames board, const std::function<void(std::int64_t)>& done) const;

 private:
  std::optional<AchievementConfig> _config;
};

}  // namespace hc::services
