// The pieces every walking mini-game shares: the walker steering a physics body, the lighter and
// heavier slow motion over the clock's owner, and the end of a run reported once.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/modes/minigames/MiniGame.h"
#include "game/modes/minigames/MiniGameSlowMotion.h"
#include "game/modes/minigames/PlayerMove.h"
#include "tests/game/minigames/MiniGamesFixture.h"

namespace {
using namespace hc::modes::minigames;
using hc::engine::GameObject;

// Puts a capsule body on a wide floor and lets a PlayerMove steer it, counting the move and idle
// callbacks.
class Walker : public fixtures::MiniGamesTest {
 protected:
  Walker() {
    GameObject& floor = GameObject::Create("Floor");
    floor.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    floor.AddComponent<hc::engine::BoxCollider>().SetSize({100.0f, 1.0f, 100.0f});
    GameObject& character = GameObject::Create("Character");
    // The floor's top lies at height 0, and 0.8 is just over half the capsule's height of 1.5, so
    // the body starts close above the ground. The five frames at the end let it settle before a
    // test measures speed.
    character.GetTransform().SetPosition({0.0f, 0.8f, 0.0f});
    auto& capsule = character.AddComponent<hc::engine::CapsuleCollider>();
    capsule.SetRadius(0.3f);
    capsule.SetHeight(1.5f);
    body = &character.AddComponent<hc::engine::Rigidbody>();
    // With all three axes frozen, contact with the floor can't tip or spin the body, so the facing
    // the tests read comes from the mover.
    body->SetFreezeRotation(true, true, true);
    mover.SetRigidbody(body);
    mover.SetMoveSpeed(3.0f);
    // This caps the change of speed in one step: from rest to 3.0 at 0.5 a step takes six steps.
    mover.SetMaxVelocity(0.5f);
    mover.OnMove = [this] { ++moves; };
    mover.OnIdle = [this] { ++idles; };
    Frames(5);
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) {
      // Move comes before the frame, so what it asks of the body is in place when that frame is
      // simulated.
      mover.Move();
      engine().RunFrame(0.02);
    }
  }
  hc::engine::Rigidbody* body = nullptr;
  PlayerMove mover;
  int moves = 0, idles = 0;
};

TEST_F(Walker, TheBodySpeedsUpByTheAllowedChangeToTheSpeedAlongTheGround) {
  // Up and forward at once: only the part along the ground counts, and its length does not.
  mover.UpdateMoveDirection({0.0f, 5.0f, 10.0f});
  Steps(1);
  EXPECT_NEAR(body->Velocity().z, 0.5f, 0.05f) << "one step's change at most";
  // Five more steps would be enough to go from 0.5 to 3.0; the rest show that the speed holds
  // there and does not overshoot.
  Steps(30);
  EXPECT_NEAR(body->Velocity().z, 3.0f, 0.1f);
  EXPECT_NEAR(body->Velocity().x, 0.0f, 0.05f);
  EXPECT_GT(moves, 0);
  const glm::vec3 facing = body->GetTransform().Forward();
  EXPECT_NEAR(facing.z, 1.0f, 1e-3f) << "it faces where it goes";
}

TEST_F(Walker, NoDirectionOrABrokenOneLeavesTheBodyTurnedAsItWasAndStandingStill) {
  // The body first walks along x, so it has a speed to lose and a facing that differs from the one
  // it started with.
  mover.UpdateMoveDirection({1.0f, 0.0f, 0.0f});
  Steps(20);
  const glm::vec3 facing = body->GetTransform().Forward();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Three ways of having no usable direction: zero, straight up, which leaves nothing along the
  // ground, and not-a-number, which would spread into the position and rotation if it were used.
  for (glm::vec3 direction : {glm::vec3(0.0f), glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(nan, 0.0f, nan)}) {
    // Reset for each direction, so that each has to raise the idle callback itself.
    idles = 0;
    mover.UpdateMoveDirection(direction);
    Steps(30);
    // The factor (1, 0, 1) drops the vertical speed, so small movements against the floor don't
    // count as walking.
    EXPECT_NEAR(glm::length(body->Velocity() * glm::vec3(1, 0, 1)), 0.0f, 0.05f);
    EXPECT_NEAR(glm::dot(body->GetTransform().Forward(), facing), 1.0f, 1e-3f);
    EXPECT_TRUE(std::isfinite(body->GetTransform().Position().x));
    EXPECT_GT(idles, 0);
  }
}

TEST_F(Walker, StopMoveStandsTheBodyAtOnceAndForgetsTheDirection) {
  mover.UpdateMoveDirection({0.0f, 0.0f, 1.0f});
  Steps(20);
  mover.StopMove();
  // No frame runs between the stop and this check, so the velocity has to be cleared by the call
  // itself and not braked by 0.5 a step.
  EXPECT_EQ(body->Velocity(), glm::vec3(0.0f));
  EXPECT_EQ(mover.MoveDirection(), glm::vec3(0.0f));
}

class SlowMotion : public fixtures::MiniGamesTest {
 protected:
  SlowMotion() { slow = &GameObject::Create("Slow").AddComponent<MiniGameSlowMotion>(); }
  float Scale() { return engine().Clock().timeScale; }
  MiniGameSlowMotion* slow = nullptr;
};

TEST_F(SlowMotion, TheShotSlowsTheGameAndEasesBackToFullSpeed) {
  slow->DeadSlowMo();
  Frames(1);
  EXPECT_NEAR(Scale(), slow->_slowDownFactor, 0.02f);
  engine().RunFor(slow->_durationEnd * 0.5);
  EXPECT_LT(Scale(), 0.5f) << "most of the ease is spent slow";
  // Together the two runs last 1.1 times the ease, so this check falls after its end whatever the
  // frame rounding.
  engine().RunFor(slow->_durationEnd * 0.6);
  EXPECT_EQ(Scale(), 1.0f);
  EXPECT_FALSE(slow->IsRunning());
  // A scale of 1 alone would not prove this, since a request left behind at full speed would look
  // the same.
  EXPECT_EQ(engine().TimeScales().Count(), 0) << "its request is given back";
}

TEST_F(SlowMotion, TheLighterOneWaitsItsTurnAndNeverCutsAHeavierOneShort) {
  slow->DeadSlowMo();
  Frames(1);
  // The lighter request arrives while the heavier one still holds the clock, and the scale must
  // stay at the heavier factor.
  slow->DoSlowMotion();
  Frames(1);
  EXPECT_NEAR(Scale(), slow->_slowDownFactor, 0.02f)
      << "a catch during the shot's slow motion changes nothing";
  // The extra half second makes sure the heavier one is over, so the same call now takes effect.
  engine().RunFor(slow->_durationEnd + 0.5);
  slow->DoSlowMotion();
  Frames(2);
  EXPECT_NEAR(Scale(), slow->_lightFactor, 0.05f);
  engine().RunFor(slow->_duration + 0.5);
  EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(SlowMotion, LeavingTheSceneMidwayLeavesTheClockAtFullSpeed) {
  slow->DeadSlowMo();
  Frames(1);
  // Makes sure the clock really is slowed before the owner goes; otherwise the checks after it
  // would pass without any clean-up.
  ASSERT_LT(Scale(), 1.0f);
  GameObject::Destroy(&slow->GetGameObject());
  Frames(2);
  EXPECT_EQ(Scale(), 1.0f);
  EXPECT_EQ(engine().TimeScales().Count(), 0);
}

// A mini-game whose result screens the test counts instead of showing.
class CountingGame : public MiniGame {
 public:
  int Reward() const override { return 1; }
  int wins = 0, fails = 0, hides = 0;

 protected:
  void HidePlayScreen() override { ++hides; }
  void Win() override { ++wins; }
  void Fail() override { ++fails; }
};

TEST_F(SlowMotion, TheEndOfARunIsReportedOnceAndItsResultComesLater) {
  auto& game = GameObject::Create("Game").AddComponent<CountingGame>();
  GameObject& cheer = GameObject::Create("Cheer");
  cheer.SetActive(false);
  game._effectsWinTransform = {hc::engine::Handle<GameObject>(&cheer)};
  // The first call decides. The opposite result and the repeat after it must neither hide the play
  // screen again nor add a second result.
  game.EndGame(true);
  game.EndGame(false);
  game.EndGame(true);
  EXPECT_TRUE(cheer.ActiveSelf());
  EXPECT_EQ(game.hides, 1);
  // The runs cover 0.8 and then 1.2 of the delay in total, so the result has to arrive between the
  // two checks.
  engine().RunFor(MiniGame::kResultDelaySeconds * 0.8);
  EXPECT_EQ(game.wins, 0) << "the result waits a moment";
  engine().RunFor(MiniGame::kResultDelaySeconds * 0.4);
  EXPECT_EQ(game.wins, 1);
  EXPECT_EQ(game.fails, 0);
}

}  // namespace
