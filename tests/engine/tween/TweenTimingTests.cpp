/*
 * Checks when tweens start, move and finish, counted in frames of a sixtieth of a second. Time
 * scale, delay, pause and odd durations each change that count, and the tests usually look one
 * frame before the expected end as well as on it, so finishing early fails too. Linear ease is set
 * where a value is checked partway, which makes progress equal to elapsed time.
 */
#include <vector>

#include "tests/engine/tween/TweenTestSupport.h"

namespace {
using namespace hc::engine;
using hc::testing::TweenTest;

struct TimingCase {
  float timeScale;
  bool unscaled;
  int framesToFinish;  // at 60 frames a second; -1: never moves
};

class TweenTiming : public TweenTest, public ::testing::WithParamInterface<TimingCase> {};

// With time scale 0.5 each frame adds half its time, so one second takes 120 frames: the value is
// 5 after 60, the tween is still active after 119 and it completes on the 120th.
TEST_P(TweenTiming, OneSecondTweenFinishesAfterItsFrames) {
  const TimingCase c = GetParam();
  Time::SetTimeScale(c.timeScale);
  int completed = 0;
  Tween t =
      FloatTo(10.0f, 1.0f).SetEase(Ease::Linear).SetUnscaled(c.unscaled).OnComplete([&] { ++completed; });
  // Scaled time stands still at scale 0, so even ten seconds of frames must leave the tween active
  // at its start value.
  if (c.framesToFinish < 0) {
    Frames(600);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(completed, 0);
    return;
  }
  // Frame counts in the table must be even. An odd one loses a frame in the two integer divisions,
  // and the final check would come too early.
  Frames(c.framesToFinish / 2);
  EXPECT_NEAR(value, 5.0f, 1e-3f);
  Frames(c.framesToFinish / 2 - 1);
  EXPECT_TRUE(t.IsActive());
  EXPECT_EQ(completed, 0);
  EXPECT_LT(value, 10.0f);
  Frames(1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(completed, 1);
  EXPECT_FLOAT_EQ(value, 10.0f);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, TweenTiming,
                         ::testing::Values(TimingCase{1.0f, false, 60}, TimingCase{0.5f, false, 120},
                                           TimingCase{0.5f, true, 60}, TimingCase{0.0f, true, 60},
                                           TimingCase{0.0f, false, -1}, TimingCase{2.0f, false, 30}));

TEST_F(TweenTest, ZeroLengthTweenCompletesOnItsFirstUpdate) {
  auto& box = GameObject::Create("box").GetTransform();
  int completed = 0;
  Tweens::LocalMove(box, {1, 2, 3}, 0.0f).OnComplete([&] { ++completed; });
  EXPECT_EQ(box.LocalPosition(), glm::vec3(0.0f)) << "nothing moves before the tween pass";
  Frames(1);
  EXPECT_EQ(box.LocalPosition(), glm::vec3(1, 2, 3));
  EXPECT_EQ(completed, 1);
  Frames(3);
  EXPECT_EQ(completed, 1);
}

// A zero duration is already used up when no time passes, so the stopped clock cannot hold the
// tween back.
TEST_F(TweenTest, ZeroLengthTweenCompletesEvenWhenTheGameIsStopped) {
  Time::SetTimeScale(0.0f);
  int completed = 0;
  FloatTo(3.0f, 0.0f).OnComplete([&] { ++completed; });
  Frames(1);
  EXPECT_FLOAT_EQ(value, 3.0f);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
  Tween t = FloatTo(10.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
  Frames(15);
  value = 4.0f;  // changed during the delay: the tween must start from here
  Frames(15);
  // The delay has just ended at frame 30. From 4 to 10, half of the remaining 30 frames gives 7; a
  // start value taken at creation would have given 5.
  EXPECT_NEAR(value, 4.0f, 1e-4f);
  Frames(15);
  EXPECT_NEAR(value, 7.0f, 1e-3f);
  Frames(15);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenTest, DelayedCallAndWaitRunOnceAtTheirTime) {
  std::vector<int> calls;
  Tweens::DelayedCall(0.25f, [&] { calls.push_back(1); });
  Tween wait = Tweens::Wait(0.5f).OnComplete([&] { calls.push_back(2); });
  // A quarter of a second is 15 frames, so nothing may have run after 14. The last 30 frames show
  // that neither callback repeats.
  Frames(14);
  EXPECT_TRUE(calls.empty());
  Frames(1);
  EXPECT_EQ(calls, std::vector<int>{1});
  Frames(15);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  EXPECT_FALSE(wait.IsActive());
  Frames(30);
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TweenTest, PauseHoldsAndResumeGoesOnFromTheSameTime) {
  Tween t = FloatTo(10.0f, 1.0f).SetEase(Ease::Linear).SetId("slider");
  Frames(30);
  EXPECT_EQ(Tweens::Pause("slider"), 1);
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  const float held = value;
  // Twice the 30 frames the tween had left, so a pause that let time run on would have finished
  // it.
  Frames(60);
  EXPECT_FLOAT_EQ(value, held);
  t.Resume();
  EXPECT_TRUE(t.IsPlaying());
  Frames(29);
  EXPECT_TRUE(t.IsActive());
  Frames(1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenTest, NaNAndNegativeDurationsActAsZero) {
  // Infinity is covered as well. Each round resets the value to 0, so reaching 2 in a single frame
  // is that tween's own work.
  for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    value = 0.0f;
    Tween t = FloatTo(2.0f, bad);
    Frames(1);
    EXPECT_FALSE(t.IsActive()) << bad;
    EXPECT_FLOAT_EQ(value, 2.0f) << bad;
  }
}

}  // namespace
