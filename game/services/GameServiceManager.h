#pragma once
// Stand-in for the games-service manager: sign-in succeeds at once unless a test says otherwise,
// and the platform views are only counted.
#include <functional>

#include "game/core/Singleton.h"

namespace hc::services {

class AchievementsController;
class LeaderboardController;

class GameServiceManager : public core::Singleton<GameServiceManager> {
 public:
  void Awake() override { engine::GameObject::DontDestroyOnLoad(GetGameObject()); }

  void Authenticate(bool silent, const std::function<void(bool)>& done) {
    lastSilent_ = silent;
    ++authenticateCalls_;
    if (done) done(signInSucceeds_);
  }
  void SetControllers(AchievementsController* achievements, LeaderboardController* leaderboard) {
    achievements_ = achievements;
    leaderboard_ = leaderboard;
  }
  void ShowAchievementsUI() { ++viewsShown_; }
  void ShowLeaderboardUI() { ++viewsShown_; }

  void SetSignInResultForTests(bool succeeds) { signInSucceeds_ = succeeds; }
  int AuthenticateCalls() const { return authenticateCalls_; }
  bool LastSilent() const { return lastSilent_; }
  bool HasControllers() const { return achievements_ && leaderboard_; }

 private:
  bool signInSucceeds_ = true;
  bool lastSilent_ = false;
  int authenticateCalls_ = 0;
  int viewsShown_ = 0;
  AchievementsController* achievements_ = nullptr;
  LeaderboardController* leaderboard_ = nullptr;
};

}  // namespace hc::services
