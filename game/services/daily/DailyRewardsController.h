#pragma once
// The daily rewards: a cycle of day rewards, of which one more becomes claimable each time at
// least 24 hours have passed since the previous day was granted. Days are granted one at a time
// and in order however long the player was away; unclaimed days stay claimable; after the last day
// the next cycle starts only once every day of this one is claimed. The 24 hours count from the
// grant, not the claim, and either way round, so a clock set back a day grants a day too.
//
// The state is three preference keys, as the game has always kept them: "LastReward" (the last
// day granted), "LastRewardActivateDate" (when, in the round-trip date form) and
// "AvailableRewards" (the granted days not yet claimed, as "0_1_3"). Whatever is stored there is
// read defensively: an unreadable date starts over as a first run, and day numbers outside the
// cycle are dropped.
//
// A claim pays through the profile and saves the profile and the preferences at once, so a game
// closed right after a claim keeps both the reward and the claim.
#include <ctime>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/services/daily/DailyRewardsConfig.h"

namespace hc::services {

class IDailyRewardsScreen;

class DailyRewardsController : public engine::Component {
 public:
  using Reward = DailyRewardsConfig::Reward;

  static constexpr const char* kLastRewardKey = "LastReward";
  static constexpr const char* kLastRewardActivateDateKey = "LastRewardActivateDate";
  static constexpr const char* kAvailableRewardsKey = "AvailableRewards";
  static constexpr const char* kCycleNotClaimedMessage = "Вы не забрали все награды за этот круг";
  static constexpr double kSecondsPerDay = 24.0 * 3600.0;

  DailyRewardsConfig config;

  // Gives the screen this controller, starts the clock, grants what is due and shows the state.
  // The screen may be null (the scene has none): the rewards are still kept.
  void Init(IDailyRewardsScreen* screen);
  // Restarts the clock from the local time and grants what is due.
  void InitializeTimer();
  bool CheckAvailableReward() const { return !_availableDays.empty(); }
  // Pays the day's reward when that day is available; any other day is refused with a warning.
  void TryClaimReward(int day);
  // The configured reward of `day`; nullptr outside the cycle.
  const Reward* GetReward(int day) const;
  const std::vector<Reward>& Rewards() const { return config.rewards; }
  // The days up to the last granted one that are not available any more, in order.
  std::vector<int> GetClaimedDays() const;
  const std::vector<int>& AvailableDays() const { return _availableDays; }
  int LastReward() const { return _lastReward; }
  bool IsInitialized() const { return _isInitialized; }
  // Reads the stored state and grants the next day when it is due.
  void CheckRewards();
  // The screen is going away.
  void ForgetScreen(const IDailyRewardsScreen* screen);

  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void StartClock();
  void ReadState();
  void StoreAvailable();
  int CycleLength() const { return static_cast<int>(config.rewards.size()); }

  bool _isInitialized = false;
  int _lastReward = 0;
  double _now = 0.0;  // seconds since the epoch
  IDailyRewardsScreen* _screen = nullptr;
  std::vector<int> _availableDays;
};

}  // namespace hc::services
