#pragma once
// What the game needs of a games service: the player's sign-in, achievement progress, and scores on
// the leaderboards. Answers come through the callbacks on the main thread, at once or in a later
// frame as a platform's do, and every callback is called exactly once. The local service
// implements it here; a platform SDK would be one more implementation.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace hc::services {

class IGamesServiceBackend {
 public:
  using Done = std::function<void(bool ok)>;
  using ScoreLoaded = std::function<void(std::optional<std::int64_t> score)>;

  virtual ~IGamesServiceBackend() = default;

  // `silent` asks the platform not to show its own sign-in screen.
  virtual void SignIn(bool silent, Done done) = 0;
  virtual bool IsSignedIn() const = 0;
  // The signed-in player's display name; empty while signed out.
  virtual std::string PlayerName() const = 0;

  // `percent` from 0 to 100; 100 unlocks the achievement. Progress never goes back.
  virtual void ReportAchievementProgress(const std::string& achievementId, double percent, Done done) = 0;
  // The board keeps the player's best score.
  virtual void ReportScore(const std::string& leaderboardId, std::int64_t score, Done done) = 0;
  // The player's entry on the board; empty when there is none or it could not be loaded.
  virtual void LoadPlayerScore(const std::string& leaderboardId, ScoreLoaded done) = 0;

  // The platform's own achievements and leaderboards screens.
  virtual void ShowAchievements() = 0;
  virtual void ShowLeaderboards() = 0;
};

}  // namespace hc::services
