/*
 * Checks the ways a tween can end early: by id, by target, through its handle, from its own
 * callback, by an exception, or because its object was destroyed. The kill calls on Tweens return
 * how many tweens they ended and act at once, without waiting for a pass. Tests then run more
 * frames than the tween had left, so that a write or callback after the kill would be noticed. The
 * fixture's counter is shared by its three tweens, so it tells how many completed but not which.
 */
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace {
using namespace hc::engine;
using hc::testing::TweenTest;

class Holder : public Component {
 public:
  float alpha = 0.0f;
};

class TweenKill : public TweenTest {
 protected:
  // Three tweens: "a" on the first box, "a" on the second, "b" on the first.
  void StartThree() {
    first = &GameObject::Create("first").GetTransform();
    second = &GameObject::Create("second").GetTransform();
    Tweens::LocalMoveY(*first, 1.0f, 1.0f).SetId("a").OnComplete([this] { ++completed; });
    Tweens::LocalMoveY(*second, 1.0f, 1.0f).SetId("a").OnComplete([this] { ++completed; });
    Tweens::Scale(*first, 2.0f, 1.0f).SetId("b").OnComplete([this] { ++completed; });
    // Ten of sixty frames leaves all three partway, so the kills below act on running tweens.
    Frames(10);
  }
  Transform* first = nullptr;
  Transform* second = nullptr;
  int completed = 0;
};

TEST_F(TweenKill, ById) {
  StartThree();
  const float y = first->LocalPosition().y;
  EXPECT_EQ(Tweens::Kill("a"), 2);
  EXPECT_FALSE(Tweens::IsTweening("a"));
  EXPECT_TRUE(Tweens::IsTweening("b"));
  // Only 50 frames were left, so 70 lets the surviving scale tween finish and would expose any
  // further write by the killed ones.
  Frames(70);
  EXPECT_FLOAT_EQ(first->LocalPosition().y, y) << "a killed tween writes nothing more";
  EXPECT_EQ(completed, 1) << "only the scale tween completes";
  EXPECT_EQ(first->LocalScale(), glm::vec3(2.0f));
}

TEST_F(TweenKill, ByTargetLeavesOtherTargetsAlone) {
  StartThree();
  // Two, because the target is matched whatever the id: the move "a" and the scale "b" both
  // animate the first box.
  EXPECT_EQ(Tweens::KillTarget(first), 2);
  EXPECT_FALSE(Tweens::IsTweening(first));
  EXPECT_TRUE(Tweens::IsTweening(second));
  Frames(70);
  EXPECT_EQ(completed, 1);
  EXPECT_FLOAT_EQ(second->LocalPosition().y, 1.0f);
  // Still short of 2, since a kill without the complete flag leaves the value where it was.
  EXPECT_LT(first->LocalScale().x, 2.0f);
}

TEST_F(TweenKill, WithCompleteJumpsToTheEndAndCallsBack) {
  StartThree();
  EXPECT_EQ(Tweens::KillTarget(first, true), 2);
  // No frame runs between the kill and these checks: end values and callbacks are delivered inside
  // the call itself.
  EXPECT_EQ(completed, 2);
  EXPECT_FLOAT_EQ(first->LocalPosition().y, 1.0f);
  EXPECT_EQ(first->LocalScale(), glm::vec3(2.0f));
  EXPECT_EQ(Tweens::KillTarget(first, true), 0) << "nothing left to kill";
}

TEST_F(TweenKill, ByHandleAfterItEndedIsHarmless) {
  Tween t = FloatTo(1.0f, 0.1f);
  Frames(10);
  EXPECT_FALSE(t.IsActive());
  Tween other = FloatTo(5.0f, 1.0f);  // may take the finished tween's slot
  t.Kill();
  // Setters on a stale handle do nothing. The id check below would find "stale" if this had
  // reached the tween now using the slot.
  t.SetEase(Ease::Linear).SetId("stale");
  EXPECT_TRUE(other.IsActive()) << "a stale handle must not reach the slot's new tween";
  EXPECT_FALSE(Tweens::IsTweening("stale"));
}

TEST_F(TweenKill, SetTargetChangesWhatKillTargetFinds) {
  auto& owner = GameObject::Create("owner");
  Tween t = FloatTo(1.0f, 1.0f).SetTarget(&owner);
  // Targets are compared by the exact object, so a GameObject and its own Transform are different
  // targets.
  EXPECT_EQ(Tweens::KillTarget(&owner.GetTransform()), 0);
  EXPECT_EQ(Tweens::KillTarget(&owner), 1);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenKill, ATweenMayKillItselfFromItsOwnUpdate) {
  int updates = 0;
  // Declared before the tween is made so that the callback can capture it by reference. It is
  // assigned before the first pass, so the callback sees the real handle.
  Tween t;
  t = FloatTo(1.0f, 1.0f).OnUpdate([&] {
    ++updates;
    t.Kill();
  });
  Frames(5);
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenKill, AThrowingCallbackIsLoggedAndTheOthersGoOn) {
  FloatTo(1.0f, 0.1f).SetId("bad").OnComplete([] { throw std::runtime_error("boom"); });
  float other = 0.0f;
  Tweens::Float(
      nullptr, [&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.2f);
  // The throwing tween ends at frame 6 and the other at frame 12, so the second has to survive the
  // exception to reach its end.
  Frames(20);
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "Tween 'bad' threw and was killed: boom"));
  EXPECT_FLOAT_EQ(other, 1.0f);
}

// A tween whose object is destroyed must stop writing to it and never call back.
TEST_F(TweenKill, DestroyedOwnerEndsTheTweenQuietly) {
  auto& object = GameObject::Create("fading");
  Holder& holder = object.AddComponent<Holder>();
  int writes = 0;
  // Local to this test and separate from the fixture's counter of the same name.
  int completed = 0;
  Tween fade = Tweens::Float(
                   &holder, [&holder] { return holder.alpha; },
                   [&holder, &writes](float a) {
                     holder.alpha = a;
                     ++writes;
                   },
                   1.0f, 1.0f)
                   .OnComplete([&] { ++completed; });
  Tween move = Tweens::LocalMove(object.GetTransform(), {5, 0, 0}, 1.0f).OnComplete([&] { ++completed; });
  Frames(10);
  // The lambdas above hold a reference to the component, so a write after its destruction would
  // touch a dead object. The two tweens cover both kinds of owner, a custom component and a
  // transform.
  GameObject::Destroy(&object);
  Frames(1);  // destruction happens at the end of this frame
  // Read after the frame in which the object dies, because the tween may still write during that
  // frame.
  const int writesAtDeath = writes;
  Frames(80);
  EXPECT_EQ(writes, writesAtDeath);
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(move.IsActive());
  // The text after << is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(logs.Entries().empty()) << logs.Entries().front().text;
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenKill, DestroyedTargetAlsoEndsATweenOnAnotherOwner) {
  auto& watched = GameObject::Create("watched");
  // No owner is passed to FloatTo, so the target is the tween's only tie to the object.
  Tween t = FloatTo(1.0f, 1.0f).SetTarget(&watched);
  GameObject::Destroy(&watched);
  Frames(2);
  EXPECT_FALSE(t.IsActive());
  // The tween was dropped where it stood, not jumped to its end value.
  EXPECT_LT(value, 1.0f);
}

}  // namespace
