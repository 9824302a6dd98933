#include "tests/engine/tween/TweenTestSupport.h"

namespace {
using namespace hc::engine;
using hc::testing::TweenTest;

struct LoopCase {
  LoopType type;
  int loops;
  float midway;  // value one and a quarter loops in
  float end;     // value once every loop has played
};

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

// 0 -> 10 linear, half a second (30 frames) a loop.
TEST_P(TweenLoops, ValueAfterLoops) {
  const LoopCase c = GetParam();
  int completed = 0;
  Tween t =
      FloatTo(10.0f, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++completed; });
  Frames(30 + 7);  // 1.2333 loops; 7.5 frames is a quarter, so compare with a frame's slack
  EXPECT_NEAR(value, c.midway, 10.0f / 30.0f + 1e-3f);
  Frames(30 * c.loops - 37 - 1);
  EXPECT_TRUE(t.IsActive());
  EXPECT_EQ(completed, 0);
  Frames(1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(completed, 1);
  EXPECT_FLOAT_EQ(value, c.end);
}

INSTANTIATE_TEST_SUITE_P(Types, TweenLoops,
                         ::testing::Values(LoopCase{LoopType::Restart, 3, 2.5f, 10.0f},
                                           LoopCase{LoopType::Yoyo, 2, 7.5f, 0.0f},
                                           LoopCase{LoopType::Yoyo, 3, 7.5f, 10.0f},
                                           LoopCase{LoopType::Incremental, 3, 12.5f, 30.0f},
                                           LoopCase{LoopType::Incremental, 4, 12.5f, 40.0f}));

TEST_F(TweenTest, YoyoPlaysTheEaseBackwardsOnTheWayBack) {
  // Out-quad forward is fast then slow; on the way back it must be fast near the end value, slow
  // near the start: a quarter into the return trip it is still near the top.
  FloatTo(1.0f, 1.0f).SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo);
  Frames(60 + 15);
  EXPECT_NEAR(value, EaseValue(Ease::OutQuad, 0.75f), 2e-3f);
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
  int completed = 0;
  Tween t = FloatTo(1.0f, 0.1f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completed; });
  Frames(600);
  EXPECT_TRUE(t.IsActive());
  EXPECT_EQ(completed, 0);
  t.Kill(true);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, AFrameLongerThanSeveralLoopsCountsEveryLoop) {
  FloatTo(10.0f, 0.1f).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
  tweens.Advance(0.25f, 0.25f);  // two and a half loops in one step
  EXPECT_NEAR(value, 25.0f, 1e-3f);
  tweens.Advance(1.0f, 1.0f);
  EXPECT_FLOAT_EQ(value, 30.0f);
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

}  // namespace
