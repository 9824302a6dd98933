#include "game/services/GameServiceManager.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/services/AchievementsController.h"
#include "game/services/IGamesServiceBackend.h"
#include "game/services/LeaderboardController.h"
#include "game/services/LocalGamesServiceBackend.h"

namespace hc::services {
namespace {

constexpr const char* kNotSignedIn = "Game service didn't authenticate!";

}  // namespace

GameServiceManager::GameServiceManager() = default;
GameServiceManager::~GameServiceManager() = default;

void GameServiceManager::Awake() {
  engine::GameObject::DontDestroyOnLoad(GetGameObject());
}

void GameServiceManager::Start() {
  engine::Log::Info("GameServiceManager started!");
}

void GameServiceManager::SetBackend(std::unique_ptr<IGamesServiceBackend> backend) {
  _backend = std::move(backend);
  _signingIn = false;
  _signInWaiters.clear();
  _progress.clear();
}

IGamesServiceBackend& GameServiceManager::Backend() {
  if (!_backend) _backend = std::make_unique<LocalGamesServiceBackend>();
  return *_backend;
}

void GameServiceManager::Authenticate(bool silent, std::function<void(bool)> done) {
  _signInWaiters.push_back(std::move(done));
  if (_signingIn) return;
  _signingIn = true;
  engine::Log::Info("Try to sign in to the games service");
  Backend().SignIn(silent, [this](bool ok) {
    _signingIn = false;
    if (ok)
      engine::Log::Info("Games service signed in. Player: " + Backend().PlayerName());
    else
      engine::Log::Info("Games service sign-in failed");
    const auto waiters = std::exchange(_signInWaiters, {});
    for (const auto& waiter : waiters)
      if (waiter) waiter(ok);
  });
}

bool GameServiceManager::IsAuthenticated() const {
  return _backend && _backend->IsSignedIn();
}

std::string GameServiceManager::GetNickName() const {
  return IsAuthenticated() ? _backend->PlayerName() : std::string();
}

void GameServiceManager::ReportProgress(const std::string& achievementId, float percent) {
  if (!IsAuthenticated()) return;
  QueueProgress(achievementId, {static_cast<double>(percent) * 100.0, false});
}

void GameServiceManager::ActivateAchievement(const std::string& achievementId) {
  if (!IsAuthenticated()) return;
  QueueProgress(achievementId, {0.0, true});
}

void GameServiceManager::QueueProgress(const std::string& achievementId, ProgressReport report) {
  auto& queue = _progress[achievementId];
  queue.push_back(report);
  if (queue.size() == 1) SendFirstProgress(achievementId);
}

void GameServiceManager::SendFirstProgress(const std::string& achievementId) {
  const ProgressReport report = _progress[achievementId].front();
  Backend().ReportAchievementProgress(achievementId, report.percent, [this, achievementId, report](bool ok) {
    const char* outcome = ok ? "success" : "failed";
    if (report.activation)
      engine::Log::Info(fmt::format("Activate achievement with id={} is {}", achievementId, outcome));
    else
      engine::Log::Info(fmt::format("Report achievement progress with id={} to progress={} is {}",
                                    achievementId, report.percent, outcome));
    const auto it = _progress.find(achievementId);
    if (it == _progress.end() || it->second.empty()) return;  // the service was replaced meanwhile
    it->second.pop_front();
    if (it->second.empty())
      _progress.erase(it);
    else
      SendFirstProgress(achievementId);
  });
}

void GameServiceManager::ReportScore(const std::string& leaderboardId, std::int64_t score,
                                     std::function<void(bool)> done) {
  if (!IsAuthenticated()) {
    engine::Log::Info(kNotSignedIn);
    if (done) done(false);
    return;
  }
  engine::Log::Info(fmt::format("Try to report score ({}) to leaderboard id={}", score, leaderboardId));
  Backend().ReportScore(leaderboardId, score, [done = std::move(done)](bool ok) {
    if (done) done(ok);
  });
}

void GameServiceManager::GetScore(const std::string& leaderboardId, std::function<void(std::int64_t)> done) {
  if (!IsAuthenticated()) {
    engine::Log::Info(kNotSignedIn);
    if (done) done(0);
    return;
  }
  Backend().LoadPlayerScore(leaderboardId, [done = std::move(done)](std::optional<std::int64_t> score) {
    if (!score) engine::Log::Error(" Score is NULL");
    if (done) done(score.value_or(0));
  });
}

void GameServiceManager::ShowAchievementsUI() {
  ShowWhenSignedIn("ShowAchievementsUI start!", &IGamesServiceBackend::ShowAchievements);
}

void GameServiceManager::ShowLeaderboardUI() {
  ShowWhenSignedIn("ShowLeaderboardUI start!", &IGamesServiceBackend::ShowLeaderboards);
}

void GameServiceManager::ShowWhenSignedIn(const char* startLine, void (IGamesServiceBackend::*show)()) {
  if (IsAuthenticated()) {
    engine::Log::Info(startLine);
    (Backend().*show)();
    return;
  }
  engine::Log::Info("User didn't authenticate! Try auth..");
  Authenticate(false, [this, startLine, show](bool ok) {
    if (!ok) {
      engine::Log::Info("User didn't authenticate! Cancel.");
      return;
    }
    engine::Log::Info(startLine);
    (Backend().*show)();
  });
}

void GameServiceManager::SetControllers(AchievementsController* achievements,
                                        LeaderboardController* leaderboard) {
  _achievements.Reset(achievements);
  _leaderboard.Reset(leaderboard);
}

}  // namespace hc::services
