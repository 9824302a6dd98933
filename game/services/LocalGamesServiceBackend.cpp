/*
 * Plays the part of a games service for a single player, with its state held in memory and
 * mirrored in a file. The constructor loads the file, SignIn opens the session, and reports and
 * loads are refused or answered empty until then. A change is made on a copy of the state, stored,
 * and moved into place only when the write succeeded, so memory does not run ahead of the file.
 * Leaderboard pages are not stored but ranked afresh on each load from the best score and the
 * opponents.
 */
#include "game/services/LocalGamesServiceBackend.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/services/BattleOpponentRoster.h"

namespace hc::services {
namespace {

// Read when a backend is built without a switch of its own; changing it later does not affect
// backends that already exist.
bool g_switchedOnByDefault = true;

GamesServiceViews& Views() {
  static GamesServiceViews views;
  return views;
}

}  // namespace

void LocalGamesServiceBackend::SetViews(GamesServiceViews views) {
  Views() = std::move(views);
}

void LocalGamesServiceBackend::SetSwitchedOnByDefault(bool on) {
  g_switchedOnByDefault = on;
}

bool LocalGamesServiceBackend::SwitchedOnByDefault() {
  return g_switchedOnByDefault;
}

LocalGamesServiceBackend::LocalGamesServiceBackend() : LocalGamesServiceBackend(g_switchedOnByDefault) {}

// Load reads through _file, so _file has to be declared before _state in the class: members are
// initialised in declaration order.
LocalGamesServiceBackend::LocalGamesServiceBackend(bool switchedOn,
                                                   std::optional<std::vector<BattleOpponent>> opponents)
    : _file(kFileName, "Games service"),
      _state(Load()),
      _switchedOn(switchedOn),
      _opponents(std::move(opponents)) {}

// Bad data costs only the entry it sits in: an achievement outside 0 to 100 or a score for an
// unknown board is passed to WrongType and left out, while its neighbours are kept. The type is
// tested before the value is read, because get<double> throws on something like a string.
LocalGamesServiceBackend::State LocalGamesServiceBackend::Load() const {
  const nlohmann::ordered_json content = _file.Read();
  State state;
  _file.Field(content, "player", state.player);

  nlohmann::ordered_json achievements = nlohmann::ordered_json::object();
  if (_file.Field(content, "achievements", achievements) && !achievements.is_object())
    _file.WrongType("achievements");
  else
    for (const auto& [id, value] : achievements.items()) {
      const bool usable = value.is_number() && std::isfinite(value.get<double>()) &&
                          value.get<double>() >= 0.0 && value.get<double>() <= 100.0;
      if (usable && !id.empty())
        state.achievements[id] = value.get<double>();
      else
        _file.WrongType("achievements." + id);
    }

  nlohmann::ordered_json boards = nlohmann::ordered_json::object();
  if (_file.Field(content, "leaderboards", boards) && !boards.is_object())
    _file.WrongType("leaderboards");
  else
    for (const auto& [id, value] : boards.items()) {
      if (LocalServiceFile::HasType<std::int64_t>(value) && IsKnownLeaderboard(id))
        state.leaderboards[id] = value.get<std::int64_t>();
      else
        _file.WrongType("leaderboards." + id);
    }
  return state;
}

// Builds the whole content from the given state alone, so entries that Load left out are not in
// it. The caller's _state is untouched, which lets a failed write be dropped.
bool LocalGamesServiceBackend::Store(const State& state) const {
  nlohmann::ordered_json content;
  content["player"] = state.player;
  content["achievements"] = nlohmann::ordered_json::object();
  for (const auto& [id, percent] : state.achievements) content["achievements"][id] = percent;
  content["leaderboards"] = nlohmann::ordered_json::object();
  for (const auto& [id, best] : state.leaderboards) content["leaderboards"][id] = best;
  return _file.Write(content);
}

bool LocalGamesServiceBackend::IsKnownLeaderboard(const std::string& id) {
  return id == kMainLeaderboard;
}

void LocalGamesServiceBackend::SignIn(bool /*silent*/, Done done) {
  if (!_switchedOn) {
    engine::Log::Info("Games service: switched off for this run; sign-in refused");
    _signedIn = false;
    if (done) done(false);
    return;
  }
  // Only a player without a name needs a write, so later sign-ins leave the file alone. If that
  // write fails, the name stays empty and the next sign-in tries again.
  if (_state.player.empty()) {
    State next = _state;
    next.player = kDefaultPlayerName;
    if (!Store(next)) {
      if (done) done(false);
      return;
    }
    _state = std::move(next);
  }
  _signedIn = true;
  if (done) done(true);
}

std::string LocalGamesServiceBackend::PlayerName() const {
  return _signedIn ? _state.player : std::string();
}

void LocalGamesServiceBackend::ReportAchievementProgress(const std::string& achievementId, double percent,
                                                         Done done) {
  // NaN has to be turned away here: it compares false with everything, so neither the clamp nor
  // the comparison with the stored progress would stop it.
  if (!_signedIn || achievementId.empty() || std::isnan(percent)) {
    if (done) done(false);
    return;
  }
  percent = std::clamp(percent, 0.0, 100.0);
  const auto it = _state.achievements.find(achievementId);
  // With 40 stored, a report of 150 is clamped to 100 and written; a later 60 then succeeds
  // without a write. A first report of 0 has no entry to compare with, so it is stored.
  if (it != _state.achievements.end() && it->second >= percent) {
    if (done) done(true);  // already there; the service keeps the higher progress
    return;
  }
  State next = _state;
  next.achievements[achievementId] = percent;
  const bool ok = Store(next);
  if (ok) _state = std::move(next);
  if (done) done(ok);
}

void LocalGamesServiceBackend::ReportScore(const std::string& leaderboardId, std::int64_t score, Done done) {
  if (!_signedIn || !IsKnownLeaderboard(leaderboardId)) {
    if (_signedIn) engine::Log::Error("Games service: no leaderboard '" + leaderboardId + "'");
    if (done) done(false);
    return;
  }
  const auto it = _state.leaderboards.find(leaderboardId);
  // A missing entry is not the same as 0: the first score is stored even when it is 0 or negative.
  // After that only a strictly higher one is written.
  if (it != _state.leaderboards.end() && it->second >= score) {
    if (done) done(true);  // accepted; a lower score leaves the best in place
    return;
  }
  State next = _state;
  next.leaderboards[leaderboardId] = score;
  const bool ok = Store(next);
  if (ok) _state = std::move(next);
  if (done) done(ok);
}

void LocalGamesServiceBackend::LoadPlayerScore(const std::string& leaderboardId, ScoreLoaded done) {
  // Stays empty when signed out, for an unknown board or without an entry, so a real score of 0
  // can be told apart.
  std::optional<std::int64_t> score;
  if (_signedIn && IsKnownLeaderboard(leaderboardId)) {
    const auto it = _state.leaderboards.find(leaderboardId);
    if (it != _state.leaderboards.end()) score = it->second;
  }
  if (done) done(score);
}

void LocalGamesServiceBackend::LoadAchievements(AchievementsLoaded done) {
  std::vector<ServiceAchievement> list;
  if (_signedIn)
    for (const auto& [id, percent] : _state.achievements)
      list.push_back({.id = id, .percent = percent, .unlocked = percent >= 100.0});
  if (done) done(std::move(list));
}

const std::vector<BattleOpponent>& LocalGamesServiceBackend::Opponents() {
  // An empty roster also fills the optional, so it is not loaded again on the next call.
  if (!_opponents) _opponents = BattleOpponentRoster::Load();
  return *_opponents;
}

std::vector<LeaderboardEntry> LocalGamesServiceBackend::Ranked(const std::string& leaderboardId) {
  std::vector<LeaderboardEntry> rows;
  for (const BattleOpponent& opponent : Opponents()) {
    LeaderboardEntry& row = rows.emplace_back();
    row.nameKey = opponent.nameKey;
    row.score = opponent.rating;
    row.isBattleOpponent = true;
  }
  const auto best = _state.leaderboards.find(leaderboardId);
  if (best != _state.leaderboards.end()) {
    LeaderboardEntry& row = rows.emplace_back();
    row.name = _state.player;
    row.score = best->second;
    row.isPlayer = true;
  }
  // On a tie the player, who reached the score last, keeps the better place: opponents never play.
  std::stable_sort(rows.begin(), rows.end(), [](const LeaderboardEntry& a, const LeaderboardEntry& b) {
    // With opponents at 1200 and 900 and the player at 900, the order is 1200, player, opponent,
    // ranked 1, 2 and 3; equal scores do not share a rank. The player's row was added last, so
    // without the second test a tie would put it behind. Tied opponents keep their roster order.
    if (a.score != b.score) return a.score > b.score;
    return a.isPlayer && !b.isPlayer;
  });
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i].rank = static_cast<int>(i) + 1;
  return rows;
}

void LocalGamesServiceBackend::LoadScores(const std::string& leaderboardId, int count, bool onlyFriends,
                                          LeaderboardTimeScope /*timeScope*/, ScoresLoaded done) {
  if (!_signedIn || !IsKnownLeaderboard(leaderboardId)) {
    if (_signedIn) engine::Log::Error("Games service: no leaderboard '" + leaderboardId + "'");
    if (done) done(std::nullopt);
    return;
  }
  LeaderboardScores scores;
  scores.leaderboardId = leaderboardId;
  for (LeaderboardEntry& row : Ranked(leaderboardId)) {
    if (onlyFriends && !row.isPlayer) continue;
    if (onlyFriends) row.rank = 1;  // nobody else here is a friend
    // Copied before the row may be moved into the page, and after the friends-only rank is set.
    // The loop goes on past a full page to find this row: with a count of 2 and the player fifth,
    // the page holds ranks 1 and 2 and player holds rank 5. A negative count gives an empty page
    // but still the player's row.
    if (row.isPlayer) scores.player = row;
    if (static_cast<int>(scores.entries.size()) < std::max(count, 0))
      scores.entries.push_back(std::move(row));
  }
  if (done) done(std::move(scores));
}

void LocalGamesServiceBackend::ShowAchievements() {
  // An opener that has been set replaces the log listing entirely; each of the two screens is
  // decided separately.
  if (Views().showAchievements) {
    Views().showAchievements();
    return;
  }
  std::string line = "Games service achievements of " + PlayerName() + ":";
  if (_state.achievements.empty()) line += " none yet";
  for (const auto& [id, percent] : _state.achievements) line += fmt::format(" {} {}%", id, percent);
  engine::Log::Info(line);
}

void LocalGamesServiceBackend::ShowLeaderboards() {
  if (Views().showLeaderboard) {
    Views().showLeaderboard();
    return;
  }
  const auto it = _state.leaderboards.find(kMainLeaderboard);
  engine::Log::Info(
      it == _state.leaderboards.end()
          ? fmt::format("Games service leaderboard {}: no score of {} yet", kMainLeaderboard, PlayerName())
          : fmt::format("Games service leaderboard {}: {} {}", kMainLeaderboard, PlayerName(), it->second));
}

}  // namespace hc::services
