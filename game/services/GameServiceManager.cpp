/*
 * Stands between the game and a replaceable games-service backend, checking sign-in and
 * translating the game's achievement and board names into service ids before a call goes out.
 * Answers come back through callbacks that capture this object, so it has to outlive the requests
 * it starts. Sign-in callers share one attempt through a waiter list, and progress reports run
 * through a queue per achievement in which each answer releases the next report. The backend is
 * created on first use, and replacing it discards the waiters and queues tied to the old one.
 */
#include "game/services/GameServiceManager.h"

#include <algorithm>
#include <cmath>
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

// Logged by the score and leaderboard calls; progress reports made while signed out return without
// a line.
constexpr const char* kNotSignedIn = "Game service didn't authenticate!";

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the
// backend, and unique_ptr needs the full type to delete it.
GameServiceManager::GameServiceManager() = default;
GameServiceManager::~GameServiceManager() = default;

void GameServiceManager::Awake() {
  engine::GameObject::DontDestroyOnLoad(GetGameObject());
}

void GameServiceManager::Start() {
  engine::Log::Info("GameServiceManager started!");
}

// Waiters and queued reports belong to the old service, so they are dropped without being called
// or sent. Clearing _signingIn lets the next Authenticate start a new attempt; the connected
// controllers stay.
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
  // A later caller only joins the list; the running attempt keeps the `silent` choice of the
  // caller that started it.
  if (_signingIn) return;
  // Set before SignIn, so a backend that answers within the call clears it again.
  _signingIn = true;
  engine::Log::Info("Try to auth google play services!");
  Backend().SignIn(silent, [this](bool ok) {
    // Cleared before the waiters run, so one of them may call Authenticate and start a new
    // attempt.
    _signingIn = false;
    if (ok)
      engine::Log::Info("Google play services is actvated! Username: " + Backend().PlayerName());
    else
      engine::Log::Info("Google play services didn't actvate!");
    // The list is emptied first, so a waiter that signs in again is added to a new list and not to
    // the one being walked.
    const auto waiters = std::exchange(_signInWaiters, {});
    for (const auto& waiter : waiters)
      if (waiter) waiter(ok);
  });
}

// Looks at the pointer instead of calling Backend(), so merely asking never creates the service.
bool GameServiceManager::IsAuthenticated() const {
  return _backend && _backend->IsSignedIn();
}

std::string GameServiceManager::GetNickName() const {
  return IsAuthenticated() ? _backend->PlayerName() : std::string();
}

std::optional<std::string> GameServiceManager::AchievementServiceId(const std::string& achievementId) const {
  // A report that comes before the sign-in connected the controllers asks the running one.
  const AchievementsController& achievements =
      _achievements ? *_achievements.Get() : AchievementsController::Instance();
  // An unknown achievement gives no id and no log line here, and the callers then drop the report.
  const auto info = achievements.TryGetAchievement(achievementId);
  if (!info) return std::nullopt;
  return info->ServiceId();
}

std::optional<std::string> GameServiceManager::LeaderboardServiceId(const std::string& leaderboard) const {
  const LeaderboardController& boards = _leaderboard ? *_leaderboard.Get() : LeaderboardController::Instance();
  const auto id = boards.ServiceId(leaderboard);
  if (!id) engine::Log::Error("Games service: no leaderboard '" + leaderboard + "'");
  return id;
}

// A report made while signed out is dropped, not queued.
void GameServiceManager::ReportProgress(const std::string& achievementId, float percent) {
  if (!IsAuthenticated()) return;
  const auto serviceId = AchievementServiceId(achievementId);
  if (!serviceId) return;
  // NaN is tested first because clamp would let it through. After that 0.25 goes out as 25, and
  // 1.7 is cut to 1 and goes out as 100.
  const double clamped = std::isnan(percent) ? 0.0 : std::clamp(static_cast<double>(percent), 0.0, 1.0);
  QueueProgress(achievementId, {*serviceId, clamped * 100.0, false});
}

void GameServiceManager::ActivateAchievement(const std::string& achievementId) {
  if (!IsAuthenticated()) return;
  const auto serviceId = AchievementServiceId(achievementId);
  if (!serviceId) return;
  // The service receives this as an ordinary report of 0 percent; the flag only chooses the log
  // line.
  QueueProgress(achievementId, {*serviceId, 0.0, true});
}

void GameServiceManager::QueueProgress(const std::string& achievementId, ProgressReport report) {
  auto& queue = _progress[achievementId];
  queue.push_back(std::move(report));
  // A size of one means nothing was in flight, so this report goes out now. Otherwise the answer
  // to the one ahead sends it.
  if (queue.size() == 1) SendFirstProgress(achievementId);
}

void GameServiceManager::SendFirstProgress(const std::string& achievementId) {
  // Needs a non-empty queue. It takes a copy because the answer pops the front entry, possibly
  // before the call below returns; until then the entry stays in place to mark the achievement as
  // busy.
  const ProgressReport report = _progress[achievementId].front();
  Backend().ReportAchievementProgress(
      report.serviceId, report.percent, [this, achievementId, report](bool ok) {
        // The outcome only affects the log: a failed report is removed like a successful one and
        // not retried.
        const char* outcome = ok ? "success" : "failed";
        if (report.activation)
          engine::Log::Info(
              fmt::format("Activate achievement in google service with id={} is {}", achievementId, outcome));
        else
          engine::Log::Info(
              fmt::format("Report achievement progress to google service with id={} to progress={} is {}",
                          achievementId, report.percent, outcome));
        const auto it = _progress.find(achievementId);
        if (it == _progress.end() || it->second.empty()) return;  // the service was replaced meanwhile
        it->second.pop_front();
        // With 20 and 50 queued, the answer to 20 leaves 50 in front and sends it; the answer to
        // 50 removes the map entry.
        if (it->second.empty())
          _progress.erase(it);
        else
          SendFirstProgress(achievementId);
      });
}

// Signed out or with an unknown board, `done` hears false before this returns; otherwise it waits
// for the backend. It may be empty.
void GameServiceManager::ReportScore(const std::string& leaderboard, std::int64_t score,
                                     std::function<void(bool)> done) {
  if (!IsAuthenticated()) {
    engine::Log::Info(kNotSignedIn);
    if (done) done(false);
    return;
  }
  const auto id = LeaderboardServiceId(leaderboard);
  if (!id) {
    if (done) done(false);
    return;
  }
  engine::Log::Info(fmt::format("Try to report scores ({}) in google service with id={}", score, *id));
  Backend().ReportScore(*id, score, [done = std::move(done)](bool ok) {
    if (done) done(ok);
  });
}

// A 0 can mean signed out, unknown board, no score or a real score of 0; the caller can't tell
// them apart.
void GameServiceManager::GetScore(const std::string& leaderboard, std::function<void(std::int64_t)> done) {
  if (!IsAuthenticated()) {
    engine::Log::Info(kNotSignedIn);
    if (done) done(0);
    return;
  }
  const auto id = LeaderboardServiceId(leaderboard);
  if (!id) {
    if (done) done(0);
    return;
  }
  Backend().LoadPlayerScore(*id, [done = std::move(done)](std::optional<std::int64_t> score) {
    if (!score) engine::Log::Error(" Score is NULL");
    if (done) done(score.value_or(0));
  });
}

void GameServiceManager::LoadLeaderboard(const std::string& leaderboard, int maxRange, bool onlyFriends,
                                         LeaderboardTimeScope timeScope,
                                         std::function<void(std::optional<LeaderboardScores>)> done) {
  if (!IsAuthenticated()) {
    engine::Log::Info(kNotSignedIn);
    if (done) done(std::nullopt);
    return;
  }
  const auto id = LeaderboardServiceId(leaderboard);
  if (!id) {
    if (done) done(std::nullopt);
    return;
  }
  engine::Log::Info("Try to get leaderboard scores in google service with id=" + *id);
  // Out-of-range requests are adjusted, not refused: 0 asks for 1 row and 250 for 100.
  const int count = std::clamp(maxRange, 1, kMaxLeaderboardRange);
  Backend().LoadScores(*id, count, onlyFriends, timeScope,
                       [done = std::move(done)](std::optional<LeaderboardScores> scores) {
                         if (done) done(std::move(scores));
                       });
}

void GameServiceManager::GetListAchievements(std::function<void(std::vector<ServiceAchievement>)> done) {
  // Written on every call, signed in or not; "not created yet" means nothing has needed the
  // backend so far.
  engine::Log::Error(fmt::format("Games service: {}, authenticated: {}",
                                 _backend ? "connected" : "not created yet", IsAuthenticated()));
  if (!IsAuthenticated()) {
    if (done) done({});
    return;
  }
  Backend().LoadAchievements([done = std::move(done)](std::vector<ServiceAchievement> achievements) {
    // An empty list is logged but still passed on, so the caller sees the same result as when
    // signed out.
    if (achievements.empty()) engine::Log::Error("NULL");
    if (done) done(std::move(achievements));
  });
}

void GameServiceManager::ShowAchievementsUI() {
  ShowWhenSignedIn("ShowAchievementsUI start!", &IGamesServiceBackend::ShowAchievements);
}

void GameServiceManager::ShowLeaderboardUI() {
  ShowWhenSignedIn("ShowLeaderboardUI start!", &IGamesServiceBackend::ShowLeaderboards);
}

// Both screens share this path, differing only in the log line and the backend method to call.
void GameServiceManager::ShowWhenSignedIn(const char* startLine, void (IGamesServiceBackend::*show)()) {
  if (IsAuthenticated()) {
    engine::Log::Info(startLine);
    (Backend().*show)();
    return;
  }
  engine::Log::Info("User didn't authenticate! Try auth..");
  // `startLine` is kept as a bare pointer until the sign-in answers, so it must outlive this call,
  // as the callers' string literals do. If an attempt is already running, this joins it.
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
  // Both handles are set before ReportEarned, so reports it sends back through this manager find
  // their ids in the new controllers. A null controller is accepted, and lookups then go to the
  // running instance.
  _achievements.Reset(achievements);
  _leaderboard.Reset(leaderboard);
  if (achievements && IsAuthenticated()) achievements->ReportEarned();
}

}  // namespace hc::services
