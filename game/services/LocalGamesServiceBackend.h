#pragma once
// The games service on this machine: one local player, whose name, achievement progress and
// leaderboard entries are kept in games_service.json of the data directory:
//
//   {"player": "Player", "achievements": {"<id>": <percent 0..100>}, "leaderboards": {"main": <best>}}
//
// Sign-in succeeds unless the service is switched off for the run (--games-service off); the first
// sign-in creates the player. Like a platform service it only knows its own leaderboards ("main")
// and turns away reports while signed out. It answers at once. Every change is written before it
// is reported done; a write that fails reports failure and leaves the state as it was.
//
// This machine has no other players, so "main" ranks the player's best score among the battle
// mode's opponents (BattleOpponentRoster), rows marked as such. It keeps no dates and no friends:
// every time scope gives the all-time board, and a friends-only load gives the player's row alone.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/services/BattleOpponent.h"
#include "game/services/GamesServiceViews.h"
#include "game/services/IGamesServiceBackend.h"
#include "game/services/LocalServiceFile.h"

namespace hc::services {

class LocalGamesServiceBackend : public IGamesServiceBackend {
 public:
  static constexpr const char* kFileName = "games_service.json";
  static constexpr const char* kDefaultPlayerName = "Player";
  static constexpr const char* kMainLeaderboard = "main";

  // The run's switch; a backend made without one follows it. On unless the command line said off.
  static void SetSwitchedOnByDefault(bool on);
  static bool SwitchedOnByDefault();

  // The screens of the service for this run; empty ones leave the listing in the log.
  static void SetViews(GamesServiceViews views);

  // Reads the file of the current data directory. Without opponents given, the battle
  // configuration's are read on the first leaderboard load.
  LocalGamesServiceBackend();
  explicit LocalGamesServiceBackend(bool switchedOn,
                                    std::optional<std::vector<BattleOpponent>> opponents = std::nullopt);

  void SignIn(bool silent, Done done) override;
  bool IsSignedIn() const override { return _signedIn; }
  std::string PlayerName() const override;
  void ReportAchievementProgress(const std::string& achievementId, double percent, Done done) override;
  void LoadAchievements(AchievementsLoaded done) override;
  void ReportScore(const std::string& leaderboardId, std::int64_t score, Done done) override;
  void LoadPlayerScore(const std::string& leaderboardId, ScoreLoaded done) override;
  void LoadScores(const std::string& leaderboardId, int count, bool onlyFriends,
                  LeaderboardTimeScope timeScope, ScoresLoaded done) override;
  void ShowAchievements() override;
  void ShowLeaderboards() override;

 private:
  struct State {
    std::string player;  // empty until the first sign-in
    std::map<std::string, double> achievements;
    std::map<std::string, std::int64_t> leaderboards;
  };

  State Load() const;
  bool Store(const State& state) const;
  static bool IsKnownLeaderboard(const std::string& id);
  const std::vector<BattleOpponent>& Opponents();
  // Every row of the board, best first.
  std::vector<LeaderboardEntry> Ranked(const std::string& leaderboardId);

  LocalServiceFile _file;
  State _state;
  bool _switchedOn;
  bool _signedIn = false;
  std::optional<std::vector<BattleOpponent>> _opponents;
};

}  // namespace hc::services
