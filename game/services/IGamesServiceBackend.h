#pragma once
// What the game needs of a games service: the player's sign-in, achievement progress, and scores on
// the leaderboards. Answers come through the callbacks on the main thread, at once or in a later
// frame as a platform's do, and every callback is called exactly once. The local service
// implements it here; a platform SDK would be one more implementation.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/services/LeaderboardScores.h"
#include "game/services/LeaderboardTimeScope.h"
#include "game/services/ServiceAchievement.h"

namespace hc::services {

class IGamesServiceBackend {
 public:
  using Done = std::function<void(bool ok)>;
  using ScoreLoaded = std::function<void(std::optional<std::int64_t> score)>;
  using AchievementsLoaded = std::function<void(std::vector<ServiceAchievement> achievements)>;
  using ScoresLoaded = std::function<void(std::optional<LeaderboardScores> scores)>;

  virtual ~IGamesServiceBackend() = default;

  // `silent` asks the platform not to show its own sign-in screen.
  virtual void SignIn(bool silent, Done done) = 0;
  virtual bool IsSignedIn() const = 0;
  // The signed-in player's display name; empty while signed out.
  virtual std::string PlayerName() const = 0;

  // `percent` from 0 to 100; 100 unlocks the achievement. Progress never goes back.
  virtual void ReportAchievementProgress(const std::string& achievementId, double percent, Done done) = 0;
  // Everything the service holds for the player; empty when it could not be loaded.
  virtual void LoadAchievements(AchievementsLoaded done) = 0;
  // The board keeps the player's best score.
  virtual void ReportScore(const std::string& leaderboardId, std::int64_t score, Done done) = 0;
  // The player's entry on the board; empty when there is none or it could not be loaded.
  virtual void LoadPlayerScore(const std::string& leaderboardId, ScoreLoaded done) = 0;
  // Ranks 1 to `count` of the board and the player's row; empty when the board could not be loaded.
  virtual void LoadScores(const std::string& leaderboardId, int count, bool onlyFriends,
                          LeaderboardTimeScope timeScope, ScoresLoaded done) = 0;

  // The platform's own achievements and leaderboards screens.
  virtual void ShowAchievements() = 0;
  virtual void ShowLeaderboards() = 0;
};

}  // namespace hc::services
