#pragma once
// Maps the game's leaderboards ("main") to the ids the games service knows them by. The ids come
// from the achievements' configuration, which the managers' creator hands over at start; the map
// is rebuilt from it once the controller has started and the configuration is there.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "game/base/Singleton.h"
#include "game/services/AchievementConfig.h"
#include "game/services/Leaderboard.h"
#include "game/services/LeaderboardNames.h"

namespace hc::services {

class LeaderboardController : public base::Singleton<LeaderboardController> {
 public:
  LeaderboardController();

  void Awake() override;
  void Start() override;

  void SetConfig(const AchievementConfig& config) { _achievementsConfig = config; }
  bool HasConfig() const { return _achievementsConfig.has_value(); }

  // Empty while the map is, or for a board the game does not have.
  std::optional<Leaderboard> TryGetLeaderboard(const std::string& name) const;
  // The id to send to the service: the configured one, or the board's own name when none is
  // configured, which is what the local service calls it.
  std::optional<std::string> ServiceId(const std::string& name) const;

  void ReportScore(LeaderboardNames board, std::int64_t score, const std::function<void(bool)>& done);
  // The player's score on the board, 0 when there is none.
  void LoadScore(LeaderboardNames board, const std::function<void(std::int64_t)>& done) const;

 private:
  engine::Routine StartWhenConfigured();
  void Rebuild();

  std::map<std::string, Leaderboard> _leaderboards;
  std::optional<AchievementConfig> _achievementsConfig;
};

}  // namespace hc::services
