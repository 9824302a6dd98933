#pragma once
// Stand-in for the leaderboard controller: remembers the best score reported per board and
// completes every report at once with success.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "game/base/Singleton.h"
#include "game/services/AchievementConfig.h"
#include "game/services/LeaderboardNames.h"

namespace hc::services {

class LeaderboardController : public base::Singleton<LeaderboardController> {
 public:
  void Awake() override { engine::GameObject::DontDestroyOnLoad(GetGameObject()); }
  void SetConfig(const AchievementConfig& config) { _config = config; }
  bool HasConfig() const { return _config.has_value(); }

  void ReportScore(LeaderboardNames board, std::int64_t score, const std::function<void(bool)>& done) {
    _scores[board] = score;
    if (done) done(true);
  }
  void LoadScore(LeaderboardNames board, const std::function<void(std::int64_t)>& done) const {
    const auto it = _scores.find(board);
    if (done) done(it == _scores.end() ? 0 : it->second);
  }

 private:
  std::optional<AchievementConfig> _config;
  std::map<LeaderboardNames, std::int64_t> _scores;
};

}  // namespace hc::services
