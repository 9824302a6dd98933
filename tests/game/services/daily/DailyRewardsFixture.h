#pragma once
// The daily rewards on a fresh profile with a clock the test moves: a seven-day cycle of money,
// tickets and rating, and a calendar screen that only records what it was told.
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/WallClock.h"
#include "game/profile/DataManager.h"
#include "game/profile/DefaultProfile.h"
#include "game/services/daily/DailyRewardsController.h"
#include "game/services/daily/IDailyRewardsScreen.h"
#include "tests/support/EngineTest.h"

namespace hc::services::testing {

using Type = DailyRewardsConfig::DailyRewardType;

inline DailyRewardsConfig Cycle(int days = DailyRewardsConfig::kDays) {
  DailyRewardsConfig config;
  const Type types[] = {Type::Money, Type::Tickets, Type::Rating};
  for (int day = 0; day < days; ++day)
    config.rewards.push_back(
        {"daily_reward_" + std::to_string(day), types[day % 3], 100 * (day + 1), "coin"});
  return config;
}

struct RecordingScreen : IDailyRewardsScreen {
  void Construct(DailyRewardsController&) override { ++constructs; }
  void Initialize(const std::vector<int>& a, const std::vector<int>& c) override {
    available = a;
    claimed = c;
  }
  void UpdateUI(const std::vector<int>& a, const std::vector<int>& c) override {
    ++updates;
    available = a;
    claimed = c;
  }
  void HideScreen() override { ++hides; }
  int constructs = 0, updates = 0, hides = 0;
  std::vector<int> available, claimed;
};

class DailyRewardsTest : public hc::testing::EngineTest {
 protected:
  // 2024-05-01 13:45:12 UTC.
  static constexpr std::time_t kStart = 1714571112;
  static constexpr double kHour = 3600.0;

  DailyRewardsTest() {
    engine::WallClock::SetSource([this] { return clock; });
    profile::DataManager::Instance().Init("MainProfile", false, std::make_shared<profile::DefaultProfile>(),
                                          "EN");
    Frames(1);
    controller = &engine::GameObject::Create("DailyRewards").AddComponent<DailyRewardsController>();
    controller->config = Cycle();
  }
  ~DailyRewardsTest() override { engine::WallClock::SetSource(nullptr); }

  // The game's first start of the day: the controller meets its screen.
  void Launch() { controller->Init(&screen); }
  // The game comes back `hours` after the clock's last reading.
  void Later(double hours) {
    clock += static_cast<std::time_t>(hours * kHour);
    controller->InitializeTimer();
  }
  std::vector<int> Available() const { return controller->AvailableDays(); }
  static std::string Stored(const char* key) { return engine::Prefs::GetString(key, "<none>"); }
  static profile::DataManager& Data() { return profile::DataManager::Instance(); }

  std::time_t clock = kStart;
  DailyRewardsController* controller = nullptr;
  RecordingScreen screen;
};

}  // namespace hc::services::testing
