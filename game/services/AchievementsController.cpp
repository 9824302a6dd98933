/*
 * Counts statistics, keeps them in the preferences and earns the achievements whose limits they
 * reach. Init supplies the configuration and must come before Start, which walks it and earns
 * whatever the stored counts already reach. In play, Increment and CountCompletedLevel both go
 * through Add, which updates the count and passes each achievement watching it to EarnIfReached
 * and on to Report. They then save once and tell the listener once. Stored counts are read lazily
 * by EnsureLoaded.
 */
#include "game/services/AchievementsController.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/services/GameServiceManager.h"
#include "game/services/IAchievementGlobalEarnedListener.h"

namespace hc::services {
namespace {

std::string Key(StatisticValues stat) {
  return std::string(ToString(stat));
}

}  // namespace

void AchievementsController::Awake() {
  engine::GameObject::DontDestroyOnLoad(GetGameObject());
}

// The configuration is copied, so the CurrentValue updates made here stay in this object's copy.
// The listener is left registered.
void AchievementsController::Init(const AchievementConfig& config) {
  _config = config;
  _initialized = true;
  _loaded = false;
  _statValues.clear();
  _earnedAchievements.clear();
}

// Achievements earned here are reported to the games service but not announced to the listener,
// since they come from counts made earlier.
void AchievementsController::Start() {
  EnsureLoaded();
  for (AchievementInfo& info : _config.Achievements) {
    const int value = _statValues[info.StatValue];
    info.CurrentValue = value;
    EarnIfReached(info, value);
  }
  engine::Log::Info("Achievements controller started!");
}

// Reads the preferences once per Init. A negative stored count becomes 0 in memory; the
// preferences keep the old number until the next count of that statistic.
void AchievementsController::EnsureLoaded() {
  if (_loaded) return;
  _loaded = true;
  for (StatisticValues stat : kAllStatistics) {
    int value = engine::Prefs::GetInt(Key(stat), 0);
    if (value < 0) {
      engine::Log::Warning("Achievement statistic " + Key(stat) + " = " + std::to_string(value) +
                           " in the preferences is below 0; counted from 0");
      value = 0;
    }
    _statValues[stat] = value;
  }
}

void AchievementsController::Increment(StatisticValues stat, int increment) {
  // An empty name marks a value that is no member; without this check it would be stored under an
  // empty key.
  if (ToString(stat).empty()) {
    engine::Log::Error("Increment of an unknown statistic " + std::to_string(static_cast<int>(stat)));
    return;
  }
  // Add relies on this lower bound: its overflow test subtracts the increment from the largest
  // int, which would itself overflow for a negative one.
  if (increment < 1) {
    engine::Log::Warning("Increment of " + Key(stat) + " by " + std::to_string(increment) + " ignored");
    return;
  }
  std::vector<profile::AchievementNames> earned;
  // False means the count already sits at its maximum, so there is nothing to save or announce.
  if (!Add(stat, increment, earned)) return;
  // Counted in play, often on a level's winning frame: the write must not cost that frame.
  engine::Prefs::SaveInBackground();
  if (!earned.empty() && _earnListener) _earnListener->AchievementsEarned(earned);
}

// One win can raise several statistics: lastLevel 12 adds one to CompleteCookie1, CompleteCookie5
// and CompleteCookie10, and stops at the threshold of 30.
void AchievementsController::CountCompletedLevel(int lastLevel) {
  struct Step {
    StatisticValues stat;
    bool counts;
  };
  const Step steps[] = {{StatisticValues::CompleteCookie1, lastLevel > 0},
                        {StatisticValues::CompleteCookie5, lastLevel >= kCompleteCookie5Level},
                        {StatisticValues::CompleteCookie10, lastLevel >= kCompleteCookie10Level},
                        {StatisticValues::CompleteCookie30, lastLevel >= kCompleteCookie30Level},
                        {StatisticValues::CompleteCookieAll, lastLevel >= kCompleteCookieAllLevel}};
  std::vector<profile::AchievementNames> earned;
  bool changed = false;
  for (const Step& step : steps) {
    // Stopping at the first miss works because the thresholds ascend (above 0, then 5, 10, 30,
    // 41); a new step has to be placed in that order.
    if (!step.counts) break;
    // The compound assignment calls Add for each step reached; a short-circuiting || would skip
    // the rest after the first change.
    changed |= Add(step.stat, 1, earned);
  }
  if (!changed) return;
  engine::Prefs::SaveInBackground();
  if (!earned.empty() && _earnListener) _earnListener->AchievementsEarned(earned);
}

bool AchievementsController::Add(StatisticValues stat, int increment,
                                 std::vector<profile::AchievementNames>& earned) {
  EnsureLoaded();
  const auto it = _statValues.find(stat);
  const int stored = it == _statValues.end() ? 0 : it->second;
  // A count that would wrap stays at the top: a statistic never falls back below its limit.
  const int value = stored > std::numeric_limits<int>::max() - increment ? std::numeric_limits<int>::max()
                                                                         : stored + increment;
  // At 2147483647 a further count changes nothing, so the write and the walk over the achievements
  // are skipped.
  if (it != _statValues.end() && value == stored) return false;
  _statValues[stat] = value;
  engine::Prefs::SetInt(Key(stat), value);
  for (AchievementInfo& info : _config.Achievements) {
    // Several achievements may watch one statistic with different limits, so the loop goes on
    // after a match.
    if (info.StatValue != stat) continue;
    info.CurrentValue = value;
    if (EarnIfReached(info, value)) {
      engine::Log::Info("<color=blue>Get Achievement " + std::string(ToString(info.Id)) + "</color>");
      earned.push_back(info.Id);
    }
  }
  return true;
}

// The earned list guards against duplicates: further counts past the limit neither add the
// achievement again nor report it again.
bool AchievementsController::EarnIfReached(AchievementInfo& info, int value) {
  if (!info.IsEarnedAt(value) || IsEarned(info.Id)) return false;
  _earnedAchievements.push_back(info.Id);
  Report(info, value);
  return true;
}

// Both callers pass a value that has reached the limit, so the share sent is 1. The achievement
// goes out under its member name, not its ServiceId().
void AchievementsController::Report(const AchievementInfo& info, int value) const {
  GameServiceManager::Instance().ReportProgress(std::string(ToString(info.Id)), info.Progress(value));
}

// Leaves the earned list alone, so it can be repeated. Between Init and the first earning that
// list is empty and nothing is sent.
void AchievementsController::ReportEarned() {
  EnsureLoaded();
  for (const AchievementInfo& info : _config.Achievements)
    if (IsEarned(info.Id)) Report(info, _statValues[info.StatValue]);
}

int AchievementsController::Value(StatisticValues stat) {
  EnsureLoaded();
  const auto it = _statValues.find(stat);
  return it == _statValues.end() ? 0 : it->second;
}

// Looks at the list alone, so before Start it can be false for an achievement that Row already
// shows as earned.
bool AchievementsController::IsEarned(profile::AchievementNames name) const {
  return std::find(_earnedAchievements.begin(), _earnedAchievements.end(), name) != _earnedAchievements.end();
}

std::optional<AchievementInfo> AchievementsController::TryGetAchievement(std::string_view id) const {
  return _config.TryGetValue(id);
}

// Being const, it can't load the statistics, so callers run EnsureLoaded first; otherwise the
// values would read as 0. With a limit of 5 and a count of 3 the row is unearned at 0.6.
AchievementData AchievementsController::Row(const AchievementInfo& info) const {
  const auto it = _statValues.find(info.StatValue);
  const int value = it == _statValues.end() ? 0 : it->second;
  // Statistics only grow, so a reached limit is an earned achievement even before the start
  // has put it on the list.
  return {.Info = info,
          .Earned = IsEarned(info.Id) || info.IsEarnedAt(value),
          .Value = value,
          .Percent = info.Progress(value)};
}

std::vector<AchievementData> AchievementsController::GetAchievementsTable() {
  EnsureLoaded();
  std::vector<AchievementData> rows;
  for (const AchievementInfo& info : _config.Achievements) rows.push_back(Row(info));
  return rows;
}

// The rows are copies taken now and don't follow later counts. A statistic that no achievement
// watches gives an empty list.
std::vector<AchievementData> AchievementsController::GetAchievements(StatisticValues stat) {
  EnsureLoaded();
  std::vector<AchievementData> rows;
  for (const AchievementInfo& info : _config.Achievements)
    if (info.StatValue == stat) rows.push_back(Row(info));
  return rows;
}

}  // namespace hc::services
