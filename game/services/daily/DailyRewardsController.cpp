/*
 * Grants, stores and pays the day rewards. Init, InitializeTimer, a pause change and a claim all
 * go through CheckRewards, which reloads the preference keys, compares the stored grant date with
 * _now and writes back at most one new day. The preferences are therefore the master copy: a
 * change to _availableDays that is not stored before the next check is lost. _now comes from the
 * wall clock and is then carried forward by Update, so the clock has to be started before the
 * first check.
 */
#include "game/services/daily/DailyRewardsController.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "game/profile/DataManager.h"
#include "game/services/daily/IDailyRewardsScreen.h"
#include "game/services/daily/RoundTripDate.h"

namespace hc::services {
namespace {

using engine::Prefs;

bool Contains(const std::vector<int>& days, int day) {
  return std::find(days.begin(), days.end(), day) != days.end();
}

// "0_1_3" -> {0, 1, 3}: parts that are not whole decimal numbers are skipped.
std::vector<int> ParseDays(const std::string& text) {
  std::vector<int> days;
  size_t from = 0;
  while (from <= text.size()) {
    size_t to = text.find('_', from);
    if (to == std::string::npos) to = text.size();
    const char* first = text.data() + from;
    const char* last = text.data() + to;
    int day = 0;
    const auto [end, error] = std::from_chars(first, last, day);
    // An empty part, a number too big for int and trailing characters as in "3x" all fail here. A
    // minus sign does parse, so "-1" gets through and is dropped by the range check in ReadState.
    if (first != last && error == std::errc() && end == last) days.push_back(day);
    from = to + 1;
  }
  return days;
}

// {0, 1, 3} becomes "_0_1_3" and then "0_1_3". An empty list gives an empty text, which ParseDays
// reads back as no days.
std::string JoinDays(const std::vector<int>& days) {
  std::string text;
  for (int day : days) text += "_" + std::to_string(day);
  // The leading separator goes, as the stored form never had one.
  const size_t first = text.find_first_not_of('_');
  return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace

void DailyRewardsController::Init(IDailyRewardsScreen* screen) {
  _screen = screen;
  if (_screen) _screen->Construct(*this);
  // The clock must be set before the check: with _now still 0, a recent grant date would seem
  // decades away and a day would be granted too early.
  StartClock();
  CheckRewards();
  if (_screen) _screen->Initialize(_availableDays, GetClaimedDays());
}

void DailyRewardsController::InitializeTimer() {
  StartClock();
  CheckRewards();
}

void DailyRewardsController::StartClock() {
  _now = static_cast<double>(engine::WallClock::Now());
  _isInitialized = true;
}

void DailyRewardsController::Update() {
  if (_isInitialized) _now += engine::Time::UnscaledDeltaTime();
}

void DailyRewardsController::OnApplicationPause(bool paused) {
  if (!_isInitialized) return;
  // Back from the background the frame clock knows nothing of the time away.
  if (!paused) _now = static_cast<double>(engine::WallClock::Now());
  CheckRewards();
}

void DailyRewardsController::OnDestroy() {
  _screen = nullptr;
}

// The comparison keeps a screen that leaves late from detaching a newer one. The controller holds
// a bare pointer, so a screen has to be forgotten before it is destroyed.
void DailyRewardsController::ForgetScreen(const IDailyRewardsScreen* screen) {
  if (_screen == screen) _screen = nullptr;
}

// The pointer leads into config.rewards and is valid only until that list changes.
const DailyRewardsController::Reward* DailyRewardsController::GetReward(int day) const {
  return day >= 0 && day < CycleLength() ? &config.rewards[static_cast<size_t>(day)] : nullptr;
}

// Claimed days are not stored but worked out: with 3 as the last granted day and {1, 3} available,
// the claimed ones are {0, 2}.
std::vector<int> DailyRewardsController::GetClaimedDays() const {
  std::vector<int> claimed;
  for (int day = 0; day < CycleLength() && day <= _lastReward; ++day)
    if (!Contains(_availableDays, day)) claimed.push_back(day);
  return claimed;
}

// Needs a cycle of at least one day, which CheckRewards ensures; with none, the last day would
// become -1. If the list shrinks from seven days to five, a stored last day 6 becomes 4 and the
// available days 5 and 6 are dropped.
void DailyRewardsController::ReadState() {
  const int days = CycleLength();
  bool repaired = false;
  _lastReward = Prefs::GetInt(kLastRewardKey, 0);
  if (_lastReward < 0 || _lastReward >= days) {
    engine::Log::Warning("Daily rewards: the stored last day " + std::to_string(_lastReward) +
                         " is outside the cycle of " + std::to_string(days) + "; taken as its last day");
    _lastReward = days - 1;
    repaired = true;
  }
  _availableDays.clear();
  for (int day : ParseDays(Prefs::GetString(kAvailableRewardsKey, ""))) {
    if (day < 0 || day >= days) {
      engine::Log::Warning("Daily rewards: the stored day " + std::to_string(day) +
                           " is outside the cycle; dropped");
      repaired = true;
      continue;
    }
    if (Contains(_availableDays, day)) {
      repaired = true;
      continue;
    }
    _availableDays.push_back(day);
  }
  // Written back at once, so the warning is not repeated at every check.
  if (repaired) {
    Prefs::SetInt(kLastRewardKey, _lastReward);
    StoreAvailable();
  }
}

void DailyRewardsController::StoreAvailable() {
  Prefs::SetString(kAvailableRewardsKey, JoinDays(_availableDays));
}

void DailyRewardsController::CheckRewards() {
  if (CycleLength() == 0) {
    _availableDays.clear();
    return;
  }
  ReadState();
  const std::string stored = Prefs::GetString(kLastRewardActivateDateKey, "");
  const std::optional<std::time_t> granted = stored.empty() ? std::nullopt : RoundTripDate::Parse(stored);
  if (!stored.empty() && !granted)
    engine::Log::Warning("Daily rewards: the stored grant date '" + stored +
                         "' can't be read; starting over");
  if (!granted) {
    _lastReward = 0;
    Prefs::SetInt(kLastRewardKey, 0);
    if (!Contains(_availableDays, 0)) _availableDays.push_back(0);
  } else {
    // The cast cuts off the fraction: 23.9 hours give 0 and no grant, while 49 hours give 2 and
    // still grant a single day, because the new date is the moment of this check.
    const double hours = std::abs(_now - static_cast<double>(*granted)) / 3600.0;
    if (static_cast<long long>(hours / 24.0) == 0) return;
    if (_lastReward == CycleLength() - 1) {
      // The grant date is left alone here, so the next cycle stays due. The claim that empties the
      // list then starts it at once, through its own CheckRewards.
      if (!_availableDays.empty()) {
        engine::Log::Info(kCycleNotClaimedMessage);
        return;
      }
      _lastReward = 0;
      _availableDays = {0};
    } else {
      ++_lastReward;
      if (!Contains(_availableDays, _lastReward)) _availableDays.push_back(_lastReward);
    }
    Prefs::SetInt(kLastRewardKey, _lastReward);
  }
  Prefs::SetString(kLastRewardActivateDateKey, RoundTripDate::Format(engine::WallClock::Now()));
  StoreAvailable();
}

void DailyRewardsController::TryClaimReward(int day) {
  const Reward* reward = GetReward(day);
  if (!reward || !Contains(_availableDays, day)) {
    engine::Log::Warning("Daily rewards: day " + std::to_string(day) + " is not available to claim");
    return;
  }
  if (profile::DataManager::IsAwake()) {
    auto& data = profile::DataManager::Instance();
    switch (reward->rewardType) {
      case DailyRewardsConfig::DailyRewardType::Money:
        data.AddMoney(reward->value);
        break;
      case DailyRewardsConfig::DailyRewardType::Tickets:
        data.AddTickets(reward->value);
        break;
      case DailyRewardsConfig::DailyRewardType::Rating:
        data.AddRating(reward->value);
        break;
    }
    // The payout is on disk before the claim is: a crash between the two writes leaves the day
    // claimable once more rather than the reward lost.
    data.Save();
  }
  std::erase(_availableDays, day);
  // Has to come before CheckRewards below, which reloads the list from the preferences and would
  // otherwise bring the claimed day back.
  StoreAvailable();
  Prefs::Save();
  engine::Log::Info(" Reward [" + reward->ToString() + "] Claimed!");
  CheckRewards();
  if (_screen) _screen->UpdateUI(_availableDays, GetClaimedDays());
  // Tested after CheckRewards, which may just have granted another day; in that case the calendar
  // stays open.
  if (_availableDays.empty() && _screen) _screen->HideScreen();
}

}  // namespace hc::services
