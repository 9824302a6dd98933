// Float tweens take a short way through a frame when nothing but their value changes; these check
// that it writes what the full step would and keeps the pass's rules when setters misbehave.
#include <functional>
#include <limits>
#include <ostream>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace {
using namespace hc::engine;
using hc::testing::TweenTest;

class Holder : public Component {};

struct MidCase {
  Ease ease;
  bool owned;  // an owner sends the tween the long way round the pass
};
void PrintTo(const MidCase& c, std::ostream* os) {
  *os << EaseName(c.ease) << (c.owned ? ", owned" : "");
}

class TweenFloatMid : public TweenTest, public ::testing::WithParamInterface<MidCase> {};

TEST_P(TweenFloatMid, ValueFollowsTheEaseFromTheStartValue) {
  const MidCase c = GetParam();
  value = 2.0f;
  Object* owner = c.owned ? &GameObject::Create("owner").AddComponent<Holder>() : nullptr;
  Tween t = FloatTo(6.0f, 1.0f, owner);
  if (c.ease != Ease::OutQuad) t.SetEase(c.ease);
  for (int frame = 1; frame <= 45; ++frame) {
    Frames(1);
    const float expected = 2.0f + 4.0f * EaseValue(c.ease, t.Elapsed());
    ASSERT_NEAR(value, expected, 1e-5f) << EaseName(c.ease) << " at frame " << frame;
  }
  Frames(15);
  EXPECT_EQ(value, 6.0f);
  EXPECT_FALSE(t.IsActive());
}

INSTANTIATE_TEST_SUITE_P(Eases, TweenFloatMid,
                         ::testing::Values(MidCase{Ease::OutQuad, false}, MidCase{Ease::Linear, false},
                                           MidCase{Ease::InCubic, false}, MidCase{Ease::OutBack, false},
                                           MidCase{Ease::OutQuad, true}, MidCase{Ease::InOutSine, true}));

TEST_F(TweenTest, ASetterThrowingMidTweenKillsOnlyThatTween) {
  int badWrites = 0;
  Tweens::Float(
      nullptr, [] { return 0.0f; },
      [&](float v) {
        ++badWrites;
        if (v > 0.05f) throw std::runtime_error("boom");  // the second frame
      },
      1.0f, 1.0f)
      .SetId("bad");
  Tween good = FloatTo(1.0f, 1.0f);
  Frames(10);
  EXPECT_EQ(badWrites, 2) << "killed at its first throw";
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "Tween 'bad' threw and was killed: boom"));
  EXPECT_TRUE(good.IsActive());
  EXPECT_GT(value, 0.0f) << "the tween after it in the pass still runs";
  EXPECT_EQ(tweens.ActiveCount(), 1);
}

TEST_F(TweenTest, ASetterMayKillATweenLaterInThePass) {
  Tween later;
  int laterWrites = 0;
  Tweens::Float(
      nullptr, [] { return 0.0f; },
      [&](float v) {
        if (v > 0.1f) later.Kill();
      },
      1.0f, 1.0f);
  later = Tweens::Float(
      nullptr, [] { return 0.0f; }, [&](float) { ++laterWrites; }, 1.0f, 1.0f);
  Frames(30);
  EXPECT_FALSE(later.IsActive());
  // 0.1 of out-quad progress is passed on the fourth frame, which kills it before its own write.
  EXPECT_EQ(laterWrites, 3);
  EXPECT_EQ(tweens.ActiveCount(), 1);
}

// A tween started by a setter may land in a slot the pass has yet to reach; it still waits for
// the next pass.
TEST_F(TweenTest, ATweenStartedByASetterStartsInTheNextPassEvenInAReusedSlot) {
  int startedWrites = 0;
  bool spawned = false;
  Tween spawner = Tweens::Float(
      nullptr, [] { return 0.0f; },
      [&](float) {
        if (spawned) return;
        spawned = true;
        Tweens::Float(
            nullptr, [] { return 0.0f; }, [&](float) { ++startedWrites; }, 1.0f, 1.0f);
      },
      1.0f, 1.0f);
  spawned = true;  // not in the first pass: the slot after the spawner is still taken then
  Tweens::Wait(0.0f);
  tweens.Advance(1.0f / 60.0f, 1.0f / 60.0f);  // the wait ends and frees its slot
  spawned = false;
  tweens.Advance(1.0f / 60.0f, 1.0f / 60.0f);
  ASSERT_TRUE(spawned);
  EXPECT_EQ(startedWrites, 0);
  tweens.Advance(1.0f / 60.0f, 1.0f / 60.0f);
  EXPECT_EQ(startedWrites, 1);
  EXPECT_TRUE(spawner.IsActive());
}

TEST_F(TweenTest, BadFrameTimesLeaveARunningFloatTweenWhereItIs) {
  Tween t = FloatTo(1.0f, 1.0f);
  Frames(10);
  const float at = value;
  const float elapsed = t.Elapsed();
  for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN()}) {
    tweens.Advance(bad, bad);
    EXPECT_EQ(value, at) << bad;
    EXPECT_EQ(t.Elapsed(), elapsed) << bad;
  }
  Frames(50);
  EXPECT_EQ(value, 1.0f);
  EXPECT_FALSE(t.IsActive());
}

struct EmptyCase {
  bool getter;
  bool setter;
};

class TweenFloatEmpty : public TweenTest, public ::testing::WithParamInterface<EmptyCase> {};

// Without both functions there is nothing to animate: the tween only waits out its time.
TEST_P(TweenFloatEmpty, MakesAWait) {
  const EmptyCase c = GetParam();
  int reads = 0;
  int writes = 0;
  std::function<float()> get;
  std::function<void(float)> set;
  if (c.getter) get = [&] { return static_cast<float>(++reads); };
  if (c.setter) set = [&](float) { ++writes; };
  int completed = 0;
  Tween t = tweens.AddFloat(get, set, 1.0f, 0.5f, nullptr).OnComplete([&] { ++completed; });
  Frames(20);
  EXPECT_TRUE(t.IsActive());
  Frames(20);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(reads + writes, 0);
}

INSTANTIATE_TEST_SUITE_P(Missing, TweenFloatEmpty,
                         ::testing::Values(EmptyCase{false, false}, EmptyCase{true, false},
                                           EmptyCase{false, true}));

}  // namespace
