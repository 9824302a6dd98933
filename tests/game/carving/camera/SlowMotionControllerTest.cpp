/*
 * Checks that slow motion lowers the time scale and the fixed step together, eases both back on
 * real time and always hands the clock back. The controller does not own the clock: it places a
 * request with the engine's TimeScaleOwner, where a pause can hold another, so tests compare both
 * the resulting scale and the number of requests left. Time is counted in frames of 1/60 s, which
 * makes the two-second DeadSlowMo 120 frames long. A derived fixture leaves the tween system out
 * to see what happens when nothing can ease the scale back.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "game/carving/camera/SlowMotionController.h"
#include "tests/support/EngineTest.h"

namespace hc::carving {
namespace {

using engine::Time;

constexpr float kStep = SlowMotionController::kNormalFixedStep;

class SlowMotionTest : public hc::testing::EngineTest {
 protected:
  // The flag lets a derived fixture run the same setup without a tween system.
  explicit SlowMotionTest(bool tweens = true) {
    if (tweens) engine().AddSystem<engine::TweenManager>();
    slow = &engine::GameObject::Create("SlowMotion").AddComponent<SlowMotionController>();
    // The pause is requested in the name of its own object, so it is separate from the slow
    // motion's request.
    pauser = &engine::GameObject::Create("Pause");
    Frames(1);
  }
  engine::TimeScaleOwner& Clock() { return engine().TimeScales(); }

  SlowMotionController* slow = nullptr;
  engine::GameObject* pauser = nullptr;
};

TEST_F(SlowMotionTest, DeadSlowMoSlowsAtOnceAndEasesBackOnRealTime) {
  slow->DeadSlowMo();
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.05f);
  EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.05f * kStep);
  EXPECT_EQ(Clock().Count(), 1);
  Frames(60);  // one real second of the two
  // Halfway through, InCirc gives 1 - sqrt(1 - 0.25), about 0.134, so the scale should be near
  // 0.05 + 0.95 * 0.134 = 0.177. A linear easing would already be at 0.525.
  const float eased = 0.05f + 0.95f * engine::EaseValue(engine::Ease::InCirc, 0.5f);
  EXPECT_NEAR(Time::TimeScale(), eased, 0.01f);
  EXPECT_NEAR(Time::FixedDeltaTime(), kStep * Time::TimeScale(), 1e-6f) << "the step follows the scale";
  Frames(60);
  EXPECT_FALSE(slow->IsSlowMotion());
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_EQ(Time::FixedDeltaTime(), kStep);
  EXPECT_EQ(Clock().Count(), 0) << "the request is given back";
}

// A pause (the quit popup, a full-screen ad) laid over the slow motion: the clock stays stopped
// for as long as the pause is up, whatever the slow motion does meanwhile, and runs at normal
// speed only once both are over. The slow motion's easing runs on real time throughout.
TEST_F(SlowMotionTest, APauseOverlappingTheSlowMotionWinsUntilBothEnd) {
  struct Case {
    int pauseFrom, pauseTo;  // frames; the slow motion starts at 0 and lasts 120
  };
  // In order, the pause covers the whole slow motion, lies inside it, outlasts it, ends during it,
  // and matches its span exactly.
  const Case cases[] = {{-10, 200}, {30, 60}, {60, 200}, {-10, 30}, {0, 120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.pauseFrom << ".." << c.pauseTo);
    engine::TimeScaleOwner::Id pause = engine::TimeScaleOwner::kNone;
    // The range starts before the earliest pause and ends after the latest release, so each case
    // leaves the clock free for the next.
    for (int frame = -20; frame <= 220; ++frame) {
      // Requests and releases come before the checks with no frame between, so they must change
      // the scale at once.
      if (frame == c.pauseFrom) pause = Clock().Request(*pauser, 0.0f);
      if (frame == 0) slow->DeadSlowMo();
      if (frame == c.pauseTo) Clock().Release(pause);
      const bool paused = frame >= c.pauseFrom && frame < c.pauseTo;
      const float expected = paused ? 0.0f : (slow->IsSlowMotion() ? slow->Scale() : 1.0f);
      ASSERT_EQ(Time::TimeScale(), expected) << "frame " << frame;
      // Frames 119 to 121 are left unchecked here and below, because rounding of the summed frame
      // times may move the end by a frame.
      if (frame >= 0 && frame < 119) {
        ASSERT_TRUE(slow->IsSlowMotion()) << "frame " << frame;
      }
      if (frame > 121) {
        ASSERT_FALSE(slow->IsSlowMotion()) << "frame " << frame;
      }
      Frames(1);
    }
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(Clock().Count(), 0);
  }
}

TEST_F(SlowMotionTest, DoSlowMotionLeavesARunningOneAloneAndDeadSlowMoRestartsIt) {
  slow->DeadSlowMo();
  Frames(60);
  const float midway = slow->Scale();
  ASSERT_GT(midway, 0.05f);
  // One is already running, so this must neither restart the easing nor begin a wait.
  slow->DoSlowMotion();
  Frames(1);
  EXPECT_GE(slow->Scale(), midway);
  EXPECT_FALSE(slow->IsWaiting());
  slow->DeadSlowMo();
  EXPECT_FLOAT_EQ(slow->Scale(), 0.05f);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.05f);
  EXPECT_EQ(Clock().Count(), 1) << "one request, changed, not a second one";
  // 119 frames is one short of the full two seconds. Had the first easing's clock carried on, it
  // would have ended after about 60.
  Frames(119);
  EXPECT_TRUE(slow->IsSlowMotion()) << "the restart runs its whole length";
  Frames(2);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(SlowMotionTest, DoSlowMotionWaitsThenSlowsForItsOwnDuration) {
  slow->_timeWaitStart = 0.5f;
  slow->_duration = 1.0f;
  slow->DoSlowMotion();
  EXPECT_TRUE(slow->IsWaiting());
  Frames(20);
  slow->DoSlowMotion();  // while waiting: the wait starts over
  // 49 frames have passed since the first call, more than the 30 of the 0.5 s wait, but only 29
  // since the second. A normal scale here shows that the wait was restarted.
  Frames(29);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  Frames(2);
  EXPECT_FALSE(slow->IsWaiting());
  EXPECT_TRUE(slow->IsSlowMotion());
  EXPECT_LT(Time::TimeScale(), 0.1f);
  // The 60 frames match _duration of 1 s, not the longer time DeadSlowMo uses.
  Frames(60);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_EQ(Clock().Count(), 0);
}

TEST_F(SlowMotionTest, LeavingTheSceneNeverLeavesTheGameSlowed) {
  slow->DeadSlowMo();
  Frames(30);
  engine::GameObject::Destroy(&slow->GetGameObject());
  Frames(1);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_EQ(Time::FixedDeltaTime(), kStep);
  EXPECT_EQ(Clock().Count(), 0);
}

TEST_F(SlowMotionTest, EasingKilledFromOutsideDoesNotLeaveTheGameSlowed) {
  slow->DeadSlowMo();
  Frames(10);
  // A killed easing does not bring the scale back to 1, so the controller has to see that it is
  // gone and give up its request.
  engine::Tweens::Kill(slow->_timeScaleTweenId);
  Frames(1);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_EQ(Time::FixedDeltaTime(), kStep);
  EXPECT_FALSE(slow->IsSlowMotion());
}

TEST_F(SlowMotionTest, UnusableSettings) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    float factor, duration;
    float startScale;    // what the clock runs at right after DeadSlowMo
    int framesToNormal;  // at most
    const char* warning;
  };
  // Factors are held between 0 and 1, so 2 runs at 1 and -1 at 0, while NaN falls back to 0.05
  // with a warning. A NaN or negative duration still slows the clock at first but ends within one
  // frame.
  const Case cases[] = {
      {"NaN factor", kNaN, 2.0f, 0.05f, 121,
       "SlowMotionController: slow-down factor is not a finite number; using 0.05"},
      {"factor above 1 never speeds up", 2.0f, 2.0f, 1.0f, 121, nullptr},
      {"negative factor is a stop", -1.0f, 2.0f, 0.0f, 121, nullptr},
      {"zero factor", 0.0f, 2.0f, 0.0f, 121, nullptr},
      {"NaN duration ends at once", 0.05f, kNaN, 0.05f, 1, nullptr},
      {"negative duration ends at once", 0.05f, -1.0f, 0.05f, 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    logs.Clear();
    slow->_slowDownFactor = c.factor;
    slow->_durationEnd = c.duration;
    slow->DeadSlowMo();
    EXPECT_FLOAT_EQ(Time::TimeScale(), c.startScale);
    // At a scale of 0 the step cannot simply be scale times kStep, as it must stay above zero.
    EXPECT_GT(Time::FixedDeltaTime(), 0.0f);
    EXPECT_LE(Time::FixedDeltaTime(), kStep);
    if (c.warning) {
      EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, c.warning));
    }
    Frames(c.framesToNormal);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(Time::FixedDeltaTime(), kStep);
    EXPECT_EQ(Clock().Count(), 0);
  }
}

class SlowMotionWithoutTweens : public SlowMotionTest {
 protected:
  SlowMotionWithoutTweens() : SlowMotionTest(false) {}
};

// Without a tween system nothing would raise the scale again, so the request must be gone after
// one frame instead of holding the game at 0.05.
TEST_F(SlowMotionWithoutTweens, WithNothingToEaseItBackTheSlowMotionEndsAtOnce) {
  slow->DeadSlowMo();
  Frames(1);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_EQ(Clock().Count(), 0);
  slow->DoSlowMotion();
  Frames(1);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
}

}  // namespace
}  // namespace hc::carving
