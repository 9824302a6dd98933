#pragma once
// The player's link to the games service: sign-in, achievement progress and leaderboard scores.
// Progress and scores only go out while signed in; score calls made while signed out log that and
// answer at once with failure or 0. Each achievement has at most one progress report in flight:
// later reports for it wait their turn and go out in order, so the service never sees them reorder.
//
// The service is the local one unless another was set before first use (tests, a platform SDK).
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/base/Singleton.h"

namespace hc::services {

class AchievementsController;
class IGamesServiceBackend;
class LeaderboardController;

class GameServiceManager : public base::Singleton<GameServiceManager> {
 public:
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

  // `percent` from 0 to 1.
  void ReportProgress(const std::string& achievementId, float percent);
  // Reveals the achievement without progress.
  void ActivateAchievement(const std::string& achievementId);
  void ReportScore(const std::string& leaderboardId, std::int64_t score, std::function<void(bool)> done);
  // The player's score on the board, 0 when there is none.
  void GetScore(const std::string& leaderboardId, std::function<void(std::int64_t)> done);

  // The service's own screens; while signed out they sign in first and open only on success.
  void ShowAchievementsUI();
  void ShowLeaderboardUI();

  void SetControllers(AchievementsController* achievements, LeaderboardController* leaderboard);
  bool HasControllers() const { return _achievements && _leaderboard; }

 private:
  struct ProgressReport {
    double percent;  // 0..100, as the service takes it
    bool activation;
  };

  IGamesServiceBackend& Backend();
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
