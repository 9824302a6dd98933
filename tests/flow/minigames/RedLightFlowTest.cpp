// Red light, green light in its real scene: the player runs with the on-screen joystick and the
// keys, stands still through red and reaches the line, or moves under the doll's eyes and is shot
// in slow motion; the other runners are caught by the same rule.
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/modes/minigames/redlight/BotRedLightGreenLight.h"
#include "game/modes/minigames/redlight/LevelController.h"
#include "game/modes/minigames/redlight/PlayerRedLightGreenLight.h"
#include "game/modes/minigames/redlight/RunnerRedLightGreenLight.h"
#include "game/modes/minigames/redlight/ScreenGameRedLightGreenLight.h"
#include "tests/flow/minigames/MiniGamesSceneFixture.h"

namespace {
using namespace hc;
using namespace hc::modes::minigames;
using namespace hc::modes::minigames::redlight;
using profile::TypeMiniGameEnum;
using State = PlayerRedLightGreenLight::StatePlayer;

// Runs the red light game frame by frame with simulated touch and keys, and checks who is caught
// and how the run ends. Start loads the scene with a chosen number of other runners and fills the
// level, doll and player pointers that the tests and helpers use, so it has to come first. The
// tests then wait on the doll's state to time their moves. PushStick and LetGo form a pair that
// shares the finger's last position.
class RedLightFlow : public flow::MiniGamesScene {
 protected:
  // Returns once the game state is in play, so the tests do not act during the opening. With 0
  // runners the player is alone.
  void Start(int runners) {
    Load(TypeMiniGameEnum::RedLightGreenLight, runners);
    level = Find<LevelController>();
    ASSERT_NE(level, nullptr);
    doll = level->Bot();
    player = level->Player();
    ASSERT_TRUE(doll && player);
    ASSERT_TRUE(RunUntil([] { return Playing(); }, 6.0));
  }
  // The turn itself is neither green nor red: the light is green only when the doll is off and has
  // stopped turning.
  bool Green() const { return !doll->IsOn() && !doll->IsTurning(); }
  // The finger on the touch pad, pushed up: the runner runs toward the doll.
  void PushStick() {
    const glm::vec2 at(engine::Application::ScreenWidth() * 0.5f,
                       engine::Application::ScreenHeight() * 0.35f);
    Press(at);
    engine().RunFrame(1.0 / 60.0);
    // The drag takes six steps of 20 pixels, one per frame, and so ends 120 pixels above the
    // press, the position kept for the release.
    for (int i = 1; i <= 6; ++i) {
      MoveTo(at + glm::vec2(0.0f, 20.0f * static_cast<float>(i)));
      engine().RunFrame(1.0 / 60.0);
    }
    _finger = at + glm::vec2(0.0f, 120.0f);
  }
  // Needs an earlier PushStick, which sets where the finger is lifted; the two frames let the
  // release reach the runner.
  void LetGo() {
    Release(_finger);
    engine().RunFrames(2);
  }
  // Time left before the doll's next turn: a phase of 3 seconds with the timer at 2.7 leaves 0.3.
  float PhaseLeft() const { return level->CurrentRedLightGreenLightData().TimeRotate() - doll->Timer(); }

  LevelController* level = nullptr;
  BotRedLightGreenLight* doll = nullptr;
  PlayerRedLightGreenLight* player = nullptr;

 private:
  glm::vec2 _finger{0.0f};
};

TEST_F(RedLightFlow, RunningOnGreenAndFreezingOnRedReachesTheLine) {
  Start(0);
  auto* screen = Screen<ScreenGameRedLightGreenLight>();
  ASSERT_NE(screen, nullptr);
  const float startZ = player->GetTransform().Position().z;
  // The limit makes a runner that never arrives end at the Win check below instead of looping for
  // ever.
  for (int phase = 0; phase < 12 && player->State() != State::Win; ++phase) {
    ASSERT_TRUE(RunUntil([&] { return Green(); }, 8.0));
    EXPECT_TRUE(screen->ShowsGo());
    PushStick();
    // Stops with under 0.4 seconds left, so the runner can come to rest before the doll looks.
    ASSERT_TRUE(RunUntil([&] { return player->State() == State::Win || PhaseLeft() < 0.4f; }, 8.0))
        << "phase " << phase << " timer " << doll->Timer() << " on " << doll->IsOn() << " state "
        << static_cast<int>(player->State()) << " z " << player->GetTransform().Position().z;
    // The start position is measured once, so the distance is checked only for the first push.
    if (phase == 0) {
      EXPECT_GT(player->GetTransform().Position().z, startZ + 2.0f) << "the stick runs the runner";
    }
    LetGo();
    // After a win there is no further red light to wait for.
    if (player->State() == State::Win) break;
    ASSERT_TRUE(RunUntil([&] { return doll->IsOn() && !doll->IsTurning(); }, 3.0))
        << "red light, phase " << phase;
    ASSERT_NE(player->State(), State::Death) << "phase " << phase;
  }
  ASSERT_EQ(player->State(), State::Win);
  EXPECT_FALSE(doll->HasShot());
  ASSERT_TRUE(RunUntil([] { return Shown<ScreenMiniGameWin>(); }, 3.0));
}

TEST_F(RedLightFlow, TheArrowKeysRunTheRunnerToo) {
  Start(0);
  const float startZ = player->GetTransform().Position().z;
  auto* input = engine::InputSystem::Current();
  input->Inject(engine::InputEvent::KeyPress(engine::Key::Up));
  engine().RunFor(0.8);
  input->Inject(engine::InputEvent::KeyRelease(engine::Key::Up));
  // Time to come to rest before the state is read.
  engine().RunFor(0.3);
  EXPECT_GT(player->GetTransform().Position().z, startZ + 1.5f);
  EXPECT_EQ(player->State(), State::Freeze) << "a runner that stops stands as a statue";
}

TEST_F(RedLightFlow, StandingStillThroughRedIsSafe) {
  Start(0);
  // The red light must be seen first; the game starts on green, so the next wait alone would be
  // met at once.
  ASSERT_TRUE(RunUntil([&] { return doll->IsOn() && !doll->IsTurning(); }, 6.0));
  ASSERT_TRUE(RunUntil([&] { return Green(); }, 6.0)) << "a whole red light goes by";
  EXPECT_FALSE(doll->HasShot());
  EXPECT_EQ(player->State(), State::Freeze);
}

TEST_F(RedLightFlow, MovingUnderHerEyesGetsTheRunnerShotInSlowMotion) {
  Start(0);
  ASSERT_TRUE(RunUntil([&] { return doll->IsOn() && !doll->IsTurning(); }, 6.0));
  PushStick();
  ASSERT_TRUE(RunUntil([&] { return doll->HasShot(); }, 2.0));
  EXPECT_LT(engine().Clock().timeScale, 0.5f) << "the shot slows the game";
  // The limit counts frame time, while the game runs slowed: at a time scale of 0.25, ten seconds
  // of frames move the bullet by only 2.5.
  ASSERT_TRUE(RunUntil([&] { return player->State() == State::Death; }, 10.0))
      << "the bullet reaches the runner";
  EXPECT_TRUE(doll->IsKill());
  LetGo();
  ASSERT_TRUE(RunUntil([] { return Shown<ScreenMiniGameFail>(); }, 10.0));
  ASSERT_TRUE(RunUntil([&] { return engine().Clock().timeScale == 1.0f; }, 10.0))
      << "and gives the speed back";
}

TEST_F(RedLightFlow, PausingStopsHerClock) {
  Start(0);
  engine().RunFor(0.5);
  core::GameManager::Instance().SetStateGame(base::StateGameEnum::Pause);
  // Read after the pause is set, so any later change would come from a clock that kept running.
  const float timer = doll->Timer();
  engine().RunFor(5.0);
  EXPECT_FLOAT_EQ(doll->Timer(), timer);
  EXPECT_FALSE(doll->IsOn());
}

// Every other runner still moving once she has turned is caught, and none that stood still.
TEST_F(RedLightFlow, TheOtherRunnersAreCaughtByTheSameRule) {
  Start(12);
  // The list is kept for the whole test, so an index means the same runner in each red light.
  const std::vector<RunnerRedLightGreenLight*> runners = level->Runners();
  ASSERT_EQ(runners.size(), 12u);
  int caught = 0, safe = 0;
  for (int red = 0; red < 3; ++red) {
    ASSERT_TRUE(RunUntil([&] { return doll->IsOn() && !doll->IsTurning(); }, 10.0));
    std::vector<bool> moving;
    // Noted before the doll acts on this red light, because being caught changes a runner's state.
    for (RunnerRedLightGreenLight* runner : runners) moving.push_back(runner->CanDamage());
    engine().RunFrames(2);
    for (std::size_t i = 0; i < runners.size(); ++i) {
      if (moving[i]) {
        EXPECT_TRUE(runners[i]->IsOut()) << "runner " << i << " moved under her eyes";
        ++caught;
      } else if (!runners[i]->IsOut()) {
        // Counts a runner once per red light survived, so one runner can add up to three.
        ++safe;
      }
    }
    ASSERT_TRUE(RunUntil([&] { return Green(); }, 10.0));
    // Checked only for the first red light: later on, a runner that is not moving may have been
    // shot in an earlier one.
    for (std::size_t i = 0; i < runners.size(); ++i)
      if (!moving[i] && runners[i]->State() == RunnerRedLightGreenLight::StateRunner::Dead && red == 0)
        ADD_FAILURE() << "runner " << i << " stood still and was shot";
  }
  // The sum runs over three red lights, so it agrees only if a runner already out no longer counts
  // as moving.
  EXPECT_EQ(doll->RunnersCaught(), caught);
  EXPECT_GT(safe, 0);
  EXPECT_FALSE(doll->HasShot()) << "the player stood still";
}

}  // namespace
