#pragma once
// The ten achievement statistics, counted on this device and kept in the preferences under their
// member names, and the achievements they earn. An achievement is earned once its statistic
// reaches its limit; earning one reports it to the games service at once when signed in, and
// every start reports all earned ones again (so does the next sign-in), which is how a count made
// while signed out reaches the service after all.
//
// How the game counts (the callers):
//   auto& achievements = services::AchievementsController::Instance();
//   achievements.CountCompletedLevel(data.LastLevel());                   // a main-mode level won
//   achievements.Increment(services::StatisticValues::Upgrade1, 1);      // an upgrade bought, ...
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "game/base/Singleton.h"
#include "game/profile/AchievementNames.h"
#include "game/services/AchievementConfig.h"
#include "game/services/AchievementData.h"
#include "game/services/StatisticValues.h"

namespace hc::services {

class IAchievementGlobalEarnedListener;

class AchievementsController : public base::Singleton<AchievementsController> {
 public:
  // Levels from which each level-count statistic starts adding one per win. The statistic itself
  // is the threshold, so the achievements watching these are configured with a limit of 1.
  static constexpr int kCompleteCookie5Level = 5;
  static constexpr int kCompleteCookie10Level = 10;
  static constexpr int kCompleteCookie30Level = 30;
  static constexpr int kCompleteCookieAllLevel = 41;

  void Awake() override;
  void Start() override;

  // Clears the statistics and the earned list; they are read from the preferences again before
  // their next use.
  void Init(const AchievementConfig& config);
  bool IsInitialized() const { return _initialized; }
  const AchievementConfig& Config() const { return _config; }

  // Adds `increment` (at least 1) to the statistic and earns what it reaches.
  void Increment(StatisticValues stat, int increment);
  // The main mode's count of a won level: `lastLevel` is the profile's last level after the win.
  void CountCompletedLevel(int lastLevel);
  int Value(StatisticValues stat);
  bool IsEarned(profile::AchievementNames name) const;

  // Sends every earned achievement to the games service again (it keeps the highest progress).
  void ReportEarned();

  // The configured achievement with that member name.
  std::optional<AchievementInfo> TryGetAchievement(std::string_view id) const;
  // One row per configured achievement, in configuration order.
  std::vector<AchievementData> GetAchievementsTable();
  std::vector<AchievementData> GetAchievements(StatisticValues stat);

  // Hears each count that earned something; nullptr for none.
  void SetEarnListener(IAchievementGlobalEarnedListener* listener) { _earnListener = listener; }

 private:
  void EnsureLoaded();
  // Without saving the preferences; the caller saves once.
  bool Add(StatisticValues stat, int increment, std::vector<profile::AchievementNames>& earned);
  bool EarnIfReached(AchievementInfo& info, int value);
  void Report(const AchievementInfo& info, int value) const;
  AchievementData Row(const AchievementInfo& info) const;

  AchievementConfig _config;
  bool _initialized = false;
  bool _loaded = false;
  std::map<StatisticValues, int> _statValues;
  std::vector<profile::AchievementNames> _earnedAchievements;
  IAchievementGlobalEarnedListener* _earnListener = nullptr;
};

}  // namespace hc::services
