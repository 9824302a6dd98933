/*
 * Checks the animator's state machine: which state is current after parameters change, and when
 * timed events reach their receivers. A controller built fresh for the test goes onto a component
 * of a new object, whose event callbacks append to a list. The tests change parameters, step
 * frames of 1/60 s and read the state or the list, so a parameter change shows after the next
 * frame.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc::engine;
using Mode = AnimatorCondition::Mode;

// The walking character: idle, run on a bool, death on a trigger from anywhere, win after a
// trigger; a footstep event halfway through the run.
std::shared_ptr<AnimatorController> Character() {
  auto c = std::make_shared<AnimatorController>();
  c->AddTrigger("Dead");
  c->AddTrigger("Win");
  c->AddBool("IsRun");
  c->AddInt("index");
  c->AddFloat("speed", 1.0f);
  c->AddState("Idle", 1.0f);
  c->AddState("Run", 0.5f);
  c->AddState("Death", 1.0f, false);
  c->AddState("Win", 1.0f, false);
  c->AddState("Ad3", 1.0f);
  c->AddTransition("Idle", "Run", {{"IsRun", Mode::If}});
  c->AddTransition("Run", "Idle", {{"IsRun", Mode::IfNot}});
  // An empty source name lets the transition start from whichever state is current.
  c->AddTransition("", "Death", {{"Dead", Mode::If}});
  c->AddTransition("Idle", "Win", {{"Win", Mode::If}});
  c->AddTransition("", "Ad3", {{"index", Mode::Equals, 3}});
  // No condition, just an exit time: Death gives way to Idle once its normalized time reaches 1.0,
  // after 1 s.
  c->AddTransition("Death", "Idle", {}, true, 1.0f);
  // Event times are fractions of the state's length: 0.5 of the 0.5 s run is 0.25 s, or 15 frames.
  c->AddEvent("Run", 0.5f, "Step");
  c->AddEvent("Death", 0.0f, "Fall");
  return c;
}

class AnimatorTest : public hc::testing::EngineTest {
 protected:
  AnimatorTest() : animator(GameObject::Create("hero").AddComponent<Animator>()) {
    animator.SetController(Character());
    animator.BindEvent("Step", [this] { events.push_back("Step"); });
    animator.BindEvent("Fall", [this] { events.push_back("Fall"); });
  }
  Animator& animator;
  std::vector<std::string> events;
};

TEST_F(AnimatorTest, StartsInTheFirstStateWithDefaults) {
  EXPECT_EQ(animator.CurrentState(), "Idle");
  EXPECT_FLOAT_EQ(animator.GetFloat("speed"), 1.0f);
  EXPECT_FALSE(animator.GetBool("IsRun"));
}

TEST_F(AnimatorTest, BoolsSwitchStatesBothWays) {
  animator.SetBool("IsRun", true);
  Frames(1);
  EXPECT_EQ(animator.CurrentState(), "Run");
  animator.SetBool("IsRun", false);
  Frames(1);
  EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, ATriggerIsUsedUpByItsTransition) {
  animator.SetTrigger("Dead");
  Frames(1);
  EXPECT_EQ(animator.CurrentState(), "Death");
  EXPECT_FALSE(animator.GetBool("Dead"));
  EXPECT_EQ(events, std::vector<std::string>{"Fall"}) << "an event at time 0 fires on entry";
  // Death lasts 60 frames; the checks after 60 and 62 frames in total bracket its end.
  Frames(59);
  EXPECT_EQ(animator.CurrentState(), "Death") << "no retrigger from any-state";
  Frames(2);
  EXPECT_EQ(animator.CurrentState(), "Idle") << "exit time reached";
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(AnimatorTest, TriggerWithoutAMatchingTransitionWaits) {
  animator.SetBool("IsRun", true);
  Frames(1);
  animator.SetTrigger("Win");  // only from Idle
  Frames(3);
  EXPECT_EQ(animator.CurrentState(), "Run");
  animator.SetBool("IsRun", false);
  // One frame goes from Run to Idle, the next from Idle to Win.
  Frames(2);
  EXPECT_EQ(animator.CurrentState(), "Win") << "the pending trigger fires once Idle is reached";
}

TEST_F(AnimatorTest, EventsFireOncePerLoopAtTheirTime) {
  animator.SetBool("IsRun", true);
  Frames(14);  // 14/60 s into a 0.5 s loop: just before the step at 15/60
  EXPECT_TRUE(events.empty());
  Frames(2);
  EXPECT_EQ(events.size(), 1u);
  // Steps fall due at frames 15, 45 and 75; these 30 bring the total to 46, just past the second.
  Frames(30);
  EXPECT_EQ(events.size(), 2u);
  animator.SetSpeed(0.0f);  // paused
  Frames(120);
  EXPECT_EQ(events.size(), 2u);
  animator.SetSpeed(2.0f);
  // At double speed 15 frames count as 30, so 46 grows to 76 and passes the third step.
  Frames(15);
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(AnimatorTest, BigStepsStillFireEveryPassedEvent) {
  animator.SetBool("IsRun", true);
  animator.Play("Run");
  // 1.26 s passes the step at 0.25, 0.75 and 1.25 s.
  animator.Advance(1.26f);  // two and a half loops
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(AnimatorTest, IntegerConditions) {
  animator.SetInteger("index", 3);
  Frames(1);
  EXPECT_EQ(animator.CurrentState(), "Ad3");
  Frames(5);
  EXPECT_EQ(animator.CurrentState(), "Ad3");
  EXPECT_EQ(animator.GetInteger("index"), 3);
}

TEST_F(AnimatorTest, WrongParametersAreLoggedAndIgnored) {
  animator.SetTrigger("Nope");
  animator.SetBool("Dead", true);  // a trigger, not a bool
  animator.SetFloat("speed", std::nanf(""));
  EXPECT_TRUE(logs.Contains(LogLevel::Warning, "Animator: SetTrigger: no trigger parameter 'Nope'"));
  EXPECT_TRUE(logs.Contains(LogLevel::Warning, "Animator: SetBool: no bool parameter 'Dead'"));
  EXPECT_FLOAT_EQ(animator.GetFloat("speed"), 1.0f);
  Frames(1);
  // Had SetBool armed Dead, the transition from any state would have led to Death by now.
  EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, UnboundEventWarnsOnce) {
  auto c = Character();
  c->AddEvent("Idle", 0.5f, "Nobody");
  animator.SetController(c);
  // 200 frames pass the event's time three times, at 0.5, 1.5 and 2.5 s, yet one warning is
  // logged.
  Frames(200);
  EXPECT_EQ(logs.Count("Animator: event 'Nobody' has no receiver"), 1);
}

TEST_F(AnimatorTest, PlayJumpsWithoutFiringEarlierEvents) {
  // Keeps the IfNot transition from taking Run back to Idle during the frame below.
  animator.SetBool("IsRun", true);
  animator.Play("Run", 0.6f);
  Frames(1);
  EXPECT_TRUE(events.empty());
  EXPECT_NEAR(animator.NormalizedTime(), 0.6f + (1.0f / 60.0f) / 0.5f, 1e-4f);
}

}  // namespace
