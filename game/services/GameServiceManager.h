#pragma once
// The player's link to the games service: sign-in, achievement progress, leaderboard scores and the
// service's own screens. Progress and scores only go out while signed in; score calls made while
// signed out log that and answer at once with failure, 0 or nothing. Achievements and boards go by
// the game's names (member names, "main"); the connected controllers give the ids the service
// knows them by. Each achievement has at most one progress report in flight: later reports for
// it wait their turn and go out in order, so the service never sees them reorder.
//
// The service is the local one unless another was set before first use (tests, a platform SDK).
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/base/Singleton.h"
#include "game/services/LeaderboardScores.h"
#include "game/services/LeaderboardTimeScope.h"
#include "game/services/ServiceAchievement.h"

namespace hc::services {

class AchievementsController;
class IGamesServiceBackend;
class LeaderboardController;

class GameServiceManager : public base::Singleton<GameServiceManager> {
 public:
  static constexpr int kMaxLeaderboardRange = 100;

  GameServiceManager();
  ~GameServiceManager() override;

  void Awake() override;
  void Start() override;

  void SetBackend(std::unique_ptr<IGamesServiceBackend> backend);

  // A sign-in asked for while one is under way hears that one's outcome.
  void Authenticate(bool silent, std::function<void(bool)> done);
  bool IsAuthenticated() const;
  // The signed-in player's name, else empty.
  std::string GetNickName() const;

  // `percent` from 0 to 1, for the achievement with that member name.
  void ReportProgress(const std::string& achievementId, float percent);
  // Reveals the achievement without progress.
  void ActivateAchievement(const std::string& achievementId);
  void ReportScore(const std::string& leaderboard, std::int64_t score, std::function<void(bool)> done);
  // The player's score on the board, 0 when there is none.
  void GetScore(const std::string& leaderboard, std::function<void(std::int64_t)> done);
  // The top `maxRange` rows (1 to 100) and the player's row; nothing when signed out or failed.
  void LoadLeaderboard(const std::string& leaderboard, int maxRange, bool onlyFriends,
                       LeaderboardTimeScope timeScope,
                       std::function<void(std::optional<LeaderboardScores>)> done);
  // What the service holds; nothing while signed out.
  void GetListAchievements(std::function<void(std::vector<ServiceAchievement>)> done);

  // The service's own screens; while signed out they sign in first and open only on success.
  void ShowAchievementsUI();
  void ShowLeaderboardUI();

  // Connected at sign-in (until then the running controllers answer). With the service signed
  // in, the achievements earned so far go out again: the start's report came before the sign-in
  // had finished.
  void SetControllers(AchievementsController* achievements, LeaderboardController* leaderboard);
  bool HasControllers() const { return _achievements && _leaderboard; }

 private:
  struct ProgressReport {
    std::string serviceId;
    double percent;  // 0..100, as the service takes it
    bool activation;
  };

  IGamesServiceBackend& Backend();
  std::optional<std::string> AchievementServiceId(const std::string& achievementId) const;
  std::optional<std::string> LeaderboardServiceId(const std::string& leaderboard) const;
  void QueueProgress(const std::string& achievementId, ProgressReport report);
  void SendFirstProgress(const std::string& achievementId);
  void ShowWhenSignedIn(const char* startLine, void (IGamesServiceBackend::*show)());

  std::unique_ptr<IGamesServiceBackend> _backend;
  bool _signingIn = false;
  std::vector<std::function<void(bool)>> _signInWaiters;
  // Per achievement: the report in flight first, then the ones waiting behind it.
  std::map<std::string, std::deque<ProgressReport>> _progress;
  engine::Handle<AchievementsController> _achievements;
  engine::Handle<LeaderboardController> _leaderboard;
};

}  // namespace hc::services
