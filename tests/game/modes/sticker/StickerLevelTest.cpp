/*
 * Checks the two things a sticker level is built on: a countdown that moves only in state Game,
 * and a level table that leaves out entries nobody could play. The timer is driven by hand: Reset
 * gives it a length and a time-up callback, Start lets it run, and each Tick passes the seconds
 * and the game state. The table is read from written-out JSON for its rules, and from the shipped
 * content for its completeness.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "game/modes/sticker/LevelTimer.h"
#include "game/modes/sticker/StickerLevelConfig.h"
#include "tests/support/EngineTest.h"

namespace hc::modes::sticker {
namespace {

using base::StateGameEnum;

class RecordingClock : public ITimeLevelListener {
 public:
  void OnTimerUpdate(float seconds) override { shown.push_back(seconds); }
  std::vector<float> shown;
};

// Open settings (state Menu) or a pause used to keep the clock running, so a player could lose
// a level while looking at the settings.
TEST(LevelTimer, RunsOnlyInStateGame) {
  int timeUps = 0;
  LevelTimer timer;
  timer.Reset(10.0f, [&] { ++timeUps; });
  timer.Start();
  for (StateGameEnum paused : {StateGameEnum::Menu, StateGameEnum::Pause}) {
    // That is 100 seconds in each state against a clock of 10, so a timer that ignored the state
    // would have run out here.
    for (int i = 0; i < 100; ++i) timer.Tick(1.0f, paused);
    EXPECT_FLOAT_EQ(timer.GetTimer(), 10.0f);
  }
  EXPECT_EQ(timeUps, 0);
  timer.Tick(4.0f, StateGameEnum::Game);
  EXPECT_FLOAT_EQ(timer.GetTimer(), 6.0f);
}

// The tick before Start reaches neither the clock nor the listener. Then 1.0 - 0.6 leaves 0.4, the
// second 0.6 would go below zero and is shown as 0, and the third finds the timer already stopped.
// So there are two shown values and one time-up.
TEST(LevelTimer, TimeUpComesOnceAndListenersSeeZero) {
  int timeUps = 0;
  LevelTimer timer;
  RecordingClock clock;
  timer.OnChangeTimeLevelListener(&clock, true);
  timer.Reset(1.0f, [&] { ++timeUps; });
  timer.Tick(1.0f, StateGameEnum::Game);  // not started yet
  EXPECT_EQ(timeUps, 0);
  timer.Start();
  timer.Tick(0.6f, StateGameEnum::Game);
  timer.Tick(0.6f, StateGameEnum::Game);
  timer.Tick(0.6f, StateGameEnum::Game);
  EXPECT_EQ(timeUps, 1);
  EXPECT_FALSE(timer.IsRunning());
  ASSERT_EQ(clock.shown.size(), 2u);
  EXPECT_NEAR(clock.shown[0], 0.4f, 1e-5f);
  EXPECT_FLOAT_EQ(clock.shown[1], 0.0f);
}

TEST(LevelTimer, StoppedClockKeepsItsTime) {
  int timeUps = 0;
  LevelTimer timer;
  timer.Reset(3.0f, [&] { ++timeUps; });
  timer.Start();
  timer.Tick(1.0f, StateGameEnum::Game);
  timer.Stop();
  // Longer than the 2 seconds left, so a clock still running would have called time up.
  timer.Tick(5.0f, StateGameEnum::Game);
  EXPECT_FLOAT_EQ(timer.GetTimer(), 2.0f);
  EXPECT_EQ(timeUps, 0);
}

// Seven entries go in: 0 and 5 stay, and each of the other five costs one error line without
// spoiling the rest of the table.
TEST(StickerLevelConfigTest, LeavesOutLevelsThatCannotBePlayed) {
  const auto j = nlohmann::json::parse(R"({"_addMoney":[1,3],"_levelsData":[
    {"_typeCookieSticker":0,"_cookieModel":"cookies/cat","_timer":60,"_winPercent":90,"_lossPercent":10},
    {"_typeCookieSticker":1,"_cookieModel":"","_timer":60},
    {"_typeCookieSticker":2,"_cookieModel":"cookies/bird","_timer":0},
    {"_typeCookieSticker":25,"_cookieModel":"cookies/bird"},
    {"_typeCookieSticker":3,"_cookieModel":"cookies/fish","_winPercent":0},
    {"_typeCookieSticker":4,"_cookieModel":"cookies/paw","_lossPercent":100},
    {"_typeCookieSticker":5,"_cookieModel":"cookies/leaf"}]})");
  hc::engine::LogCapture logs;
  StickerLevelConfig config;
  FromJson(j, config);
  ASSERT_EQ(config._levelsData.size(), 2u);
  EXPECT_EQ(config.Find(0)->_cookieModel, "cookies/cat");
  // Find goes by the sticker's type, not by its position: entry 5 is second in a list of two. Its
  // JSON gives no _timer, so 60 is the default.
  EXPECT_FLOAT_EQ(config.Find(5)->_timer, 60.0f);
  EXPECT_EQ(config.Find(2), nullptr);
  int errors = 0;
  for (const auto& e : logs.Entries()) errors += e.level == hc::engine::LogLevel::Error;
  EXPECT_EQ(errors, 5);
}

TEST(StickerLevelConfigTest, ShippedLevelsCoverEveryStickerWithABakedCookie) {
  const auto config = engine::Resources::Load<StickerLevelConfig>(StickerLevelConfig::kResource);
  ASSERT_TRUE(config.has_value());
  for (int sticker = 0; sticker < kStickerCount; ++sticker) {
    const StickerLevelData* level = config->Find(sticker);
    // Stops the test here, as the next line reads through the pointer.
    ASSERT_NE(level, nullptr) << sticker;
    EXPECT_TRUE(engine::Resources::Exists(level->_cookieModel, ".json")) << level->_cookieModel;
  }
}

}  // namespace
}  // namespace hc::modes::sticker
