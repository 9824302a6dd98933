#pragma once
// Stand-in for the games-service manager: sign-in succeeds at once unless a test says otherwise,
// and the platform views are only counted.
#include <functional>

#include "game/base/Singleton.h"

namespace hc::services {

class AchievementsController;
class LeaderboardController;

class GameServiceManager : public base::Singleton<GameServiceManager> {
 public:
  void Awake() override { engine::GameObject::DontDestroyOnLoad(GetGameObject()); }

  void Authenticate(bool silent, const std::function<void(bool)>& done) {
    _lastSilent = silent;
    ++_authenticateCalls;
    if (done) done(_signInSucceeds);
  }
  void SetControllers(AchievementsController* achievements, LeaderboardController* leaderboard) {
    _achievements = achievements;
    _leaderboard = leaderboard;
  }
  void ShowAchievementsUI() { ++_viewsShown; }
  void ShowLeaderboardUI() { ++_viewsShown; }

  void SetSignInResultForTests(bool succeeds) { _signInSucceeds = succeeds; }
  int AuthenticateCalls() const { return _authenticateCalls; }
  bool LastSilent() const { return _lastSilent; }
  bool HasControllers() const { return _achievements && _leaderboard; }

 private:
  bool _signInSucceeds = true;
  bool _lastSilent = false;
  int _authenticateCalls = 0;
  int _viewsShown = 0;
  AchievementsController* _achievements = nullptr;
  LeaderboardController* _leaderboard = nullptr;
};

}  // namespace hc::services
