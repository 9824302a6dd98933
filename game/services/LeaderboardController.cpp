/*
 * Keeps the table that turns a board's name into its service ids, and passes scores on to
 * GameServiceManager. The table starts with the main board and blank ids, so a lookup finds it
 * before any configuration arrives; Start launches a routine that waits for the configuration and
 * then refills the table. Reporting and loading a score send the board's plain name and do not
 * consult the table.
 */
#include "game/services/LeaderboardController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/services/GameServiceManager.h"

namespace hc::services {

LeaderboardController::LeaderboardController() {
  _leaderboards[std::string(ToString(LeaderboardNames::Main))] = {};
}

void LeaderboardController::Awake() {
  engine::GameObject::DontDestroyOnLoad(GetGameObject());
}

void LeaderboardController::Start() {
  StartRoutine(StartWhenConfigured());
}

engine::Routine LeaderboardController::StartWhenConfigured() {
  co_await engine::NextFrame{};
  // SetConfig may come before or after Start. Rebuild dereferences the optional, so it must not
  // run before this condition holds.
  co_await engine::WaitUntil{[this] { return _achievementsConfig.has_value(); }};
  Rebuild();
  engine::Log::Info("Leaderboard controller started!");
}

void LeaderboardController::Rebuild() {
  _leaderboards.clear();
  _leaderboards[std::string(ToString(LeaderboardNames::Main))] = {
      .GooglePlayServiceId = _achievementsConfig->_keyLeadBoardGooglePlayServiceId,
      .GameCenterId = _achievementsConfig->_keyLeadBoardGameCenterServiceId};
}

std::optional<Leaderboard> LeaderboardController::TryGetLeaderboard(const std::string& name) const {
  if (_leaderboards.empty()) return std::nullopt;
  const auto it = _leaderboards.find(name);
  if (it == _leaderboards.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> LeaderboardController::ServiceId(const std::string& name) const {
  const auto board = TryGetLeaderboard(name);
  if (!board) return std::nullopt;
  // With a blank GooglePlayServiceId, as before Rebuild, "main" gives "main". GameCenterId plays
  // no part in the choice.
  return board->GooglePlayServiceId.empty() ? name : board->GooglePlayServiceId;
}

void LeaderboardController::ReportScore(LeaderboardNames board, std::int64_t score,
                                        const std::function<void(bool)>& done) {
  GameServiceManager::Instance().ReportScore(std::string(ToString(board)), score, done);
}

void LeaderboardController::LoadScore(LeaderboardNames board,
                                      const std::function<void(std::int64_t)>& done) const {
  GameServiceManager::Instance().GetScore(std::string(ToString(board)), done);
}

}  // namespace hc::services
