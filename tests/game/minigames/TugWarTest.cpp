// The rope of the tug of war: the countdown opens play, the drain pulls only during play, a tap
// pulls the same whatever the frame rate, and each end is reported once with the platform at its
// mark.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/modes/minigames/MiniGameCountdown.h"
#include "game/modes/minigames/tugwar/LevelController.h"
#include "game/modes/minigames/tugwar/TugWarConfig.h"
#include "tests/game/minigames/MiniGamesFixture.h"

namespace {
using namespace hc::modes::minigames;
using namespace hc::modes::minigames::tugwar;
using hc::base::StateGameEnum;

class TugWarTest : public fixtures::MiniGamesTest {
 protected:
  TugWarTest() {
    Profile();
    auto& root = hc::engine::GameObject::Create("TugWar");
    level = &root.AddComponent<LevelController>();
    platform = &hc::engine::GameObject::Create("Pullers").GetTransform();
    auto& win = hc::engine::GameObject::Create("Win");
    win.GetTransform().SetLocalPosition({0.0f, 0.0f, -2.0f});
    auto& fail = hc::engine::GameObject::Create("Fail");
    fail.GetTransform().SetLocalPosition({0.0f, 0.0f, 2.0f});
    level->_mainPlayersTransform.Reset(platform);
    level->_winTransform.Reset(&win.GetTransform());
    level->_failTransform.Reset(&fail.GetTransform());
  }

  void Init(float start, float push, float drain) {
    TugWarConfig config;
    TugWarData data;
    data._startProgress = start;
    data._addProgress = push;
    data._removeProgress = drain;
    config._tugWarData = {data};
    level->Init(config, {.showCounter = [this](bool show) { counterShown = show; },
                         .setText = [this](const std::string& text) { texts.push_back(text); },
                         .hidePlayScreen = [this] { ++hides; },
                         .onEndGameAction = [this](bool win) { ends.push_back(win); }});
  }
  // Through the countdown into play.
  void Play() {
    bool started = false;
    level->Started([&] { started = true; });
    ASSERT_TRUE(RunUntil([&] { return started; }, MiniGameCountdown::kTotalSeconds + 0.5));
  }

  LevelController* level = nullptr;
  hc::engine::Transform* platform = nullptr;
  bool counterShown = false;
  std::vector<std::string> texts;
  std::vector<bool> ends;
  int hides = 0;
};

// Regression: nothing set the game state to Game, so the rope never drained, the walkers never
// walked and the doll never turned.
TEST_F(TugWarTest, TheCountdownEndsInPlayAndTheRopeStartsToDrain) {
  SetState(StateGameEnum::Menu);
  Init(50.0f, 60.0f, 10.0f);
  Play();
  EXPECT_EQ(hc::core::GameManager::Instance().CurrentStateGame(), StateGameEnum::Game);
  ASSERT_GE(texts.size(), 4u);
  EXPECT_EQ((std::vector<std::string>(texts.begin(), texts.begin() + 3)),
            (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_FALSE(counterShown) << "the counter goes once play starts";
  const float before = level->Progress();
  Seconds(1.0);
  EXPECT_NEAR(level->Progress(), before - 10.0f, 0.5f);
}

// Regression: a tap pulled by the frame's length, so the same taps pulled three times less on a
// phone running at 20 frames a second than at 60.
TEST_F(TugWarTest, ATapPullsTheSameAtAnyFrameRate) {
  Init(50.0f, 120.0f, 0.0f);
  SetState(StateGameEnum::Pause);
  std::vector<float> pulled;
  for (double frame : {1.0 / 60.0, 1.0 / 20.0, 1.0 / 144.0}) {
    const float before = level->Progress();
    engine().RunFrame(frame);
    for (int i = 0; i < 5; ++i) level->AddProgress();
    pulled.push_back(level->Progress() - before);
  }
  EXPECT_FLOAT_EQ(pulled[0], 5 * 120.0f * LevelController::kTapFrameSeconds);
  EXPECT_FLOAT_EQ(pulled[1], pulled[0]);
  EXPECT_FLOAT_EQ(pulled[2], pulled[0]);
}

TEST_F(TugWarTest, OutsidePlayTheRopeStandsButTapsStillPull) {
  Init(50.0f, 60.0f, 30.0f);
  Play();
  SetState(StateGameEnum::Pause);
  const float before = level->Progress();
  Seconds(1.0);
  EXPECT_FLOAT_EQ(level->Progress(), before);
  level->AddProgress();
  EXPECT_GT(level->Progress(), before);
}

TEST_F(TugWarTest, ATapPastTheTopWinsOnceWithTheRopeAtTheTop) {
  Init(99.9f, 60.0f, 0.0f);
  Play();
  level->AddProgress();
  Frames(2);
  ASSERT_EQ(ends, (std::vector<bool>{true}));
  EXPECT_EQ(level->Progress(), 100.0f);
  EXPECT_EQ(hides, 1);
  EXPECT_FLOAT_EQ(platform->LocalPosition().z, -2.0f) << "the platform at the win mark";
  level->AddProgress();
  Seconds(0.5);
  EXPECT_EQ(ends.size(), 1u) << "a tap after the end changes nothing";
  EXPECT_EQ(level->Progress(), 100.0f);
}

TEST_F(TugWarTest, TheDrainLosesOnceWithThePlatformAtTheFailMark) {
  Init(3.0f, 60.0f, 12.0f);
  Play();
  ASSERT_TRUE(RunUntil([&] { return !ends.empty(); }, 2.0));
  Seconds(0.5);
  EXPECT_EQ(ends, (std::vector<bool>{false}));
  EXPECT_EQ(level->Progress(), 0.0f);
  EXPECT_FLOAT_EQ(platform->LocalPosition().z, 2.0f);
}

TEST_F(TugWarTest, ASecondStartIsIgnored) {
  Init(50.0f, 60.0f, 0.0f);
  level->Started({});
  level->Started({});
  Seconds(MiniGameCountdown::kTotalSeconds + 0.5);
  EXPECT_EQ(texts.size(), 4u) << "one countdown";
}

}  // namespace
