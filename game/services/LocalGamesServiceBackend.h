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
#include <cstdint>
#include <map>
#include <string>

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

  // Reads the file of the current data directory.
  LocalGamesServiceBackend();
  explicit LocalGamesServiceBackend(bool switchedOn);

  void SignIn(bool silent, Done done) override;
  bool IsSignedIn() const override { return _signedIn; }
  std::string PlayerName() const override;
  void ReportAchievementProgress(const std::string& achievementId, double percent, Done done) override;
  void ReportScore(const std::string& leaderboardId, std::int64_t score, Done done) override;
  void LoadPlayerScore(const std::string& leaderboardId, ScoreLoaded done) override;
  // Until the in-game screens exist, the views list what the service holds in the log.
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

  LocalServiceFile _file;
  State _state;
  bool _switchedOn;
  bool _signedIn = false;
};

}  // namespace hc::services
