/*
 * Runs coroutines and delayed calls on a host component and checks in which frame, or after how
 * much time, they resume. StartRoutine runs the body up to its first wait, and Frames or Seconds
 * then move the engine forward so that waits can end. Routines write their progress into locals of
 * the test by reference, so those locals, and the lambdas that capture them, must outlive every
 * resume. Deactivating or destroying the host ends its routines, which the tests confirm through
 * counters and the number still running.
 */
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc::engine;

class Host : public Component {};

struct Waits : hc::testing::EngineTest {
  // Base classes are built before members, so the engine fixture is ready when this initialiser
  // creates the object.
  Host& host = GameObject::Create("host").AddComponent<Host>();
};

// The reference is kept inside the suspended routine, so the caller's flag must stay alive until
// the routine ends or is stopped.
Routine MarkAfterScaled(float seconds, bool& done) {
  co_await WaitForSeconds{seconds};
  done = true;
}

Routine MarkAfterReal(float seconds, bool& done) {
  co_await WaitForSecondsRealtime{seconds};
  done = true;
}

TEST_F(Waits, ScaledWaitsFollowTheTimeScaleAndRealWaitsDoNot) {
  struct Case {
    float scale;
    double runFor;
    bool scaledDone;
    bool realDone;
  };
  // A 1 s wait: at scale 0.5 it needs 2 s of wall time; at 0 it never ends. Real time ignores both.
  for (const Case& c : {Case{1.0f, 1.05, true, true}, Case{0.5f, 1.05, false, true},
                        Case{0.5f, 2.05, true, true}, Case{0.0f, 5.0, false, true}}) {
    Time::SetTimeScale(c.scale);
    bool scaled = false, real = false;
    host.StartRoutine(MarkAfterScaled(1.0f, scaled));
    host.StartRoutine(MarkAfterReal(1.0f, real));
    // The extra 0.05 s gives the wait room to end on a frame boundary. At scale 0.5, 1.05 s of
    // running gives only 0.525 s of scaled time, so the scaled wait is still open.
    Seconds(c.runFor);
    EXPECT_EQ(scaled, c.scaledDone) << "scale " << c.scale << " after " << c.runFor;
    EXPECT_EQ(real, c.realDone) << "scale " << c.scale << " after " << c.runFor;
    // A wait that has not ended still refers to this round's flags, which disappear with the loop
    // body, so it has to be stopped here.
    host.StopAllRoutines();
  }
}

TEST_F(Waits, OneFrameLaterAndEndOfFrame) {
  std::vector<long long> frames;
  auto routine = [&]() -> Routine {
    frames.push_back(Time::FrameCount());
    co_await NextFrame{};
    frames.push_back(Time::FrameCount());
    co_await EndOfFrame{};
    frames.push_back(Time::FrameCount());
    co_await EndOfFrame{};
    frames.push_back(Time::FrameCount());
  };
  // Moves the frame count to 1, so that the first entry shows the routine began in the current
  // frame.
  Frames(1);
  host.StartRoutine(routine());
  EXPECT_EQ(frames, (std::vector<long long>{1}));
  Frames(1);
  // The second EndOfFrame was reached at the end of frame 2, so it waits for the end of frame 3
  // and does not resume twice in one frame.
  EXPECT_EQ(frames, (std::vector<long long>{1, 2, 2})) << "end of frame resumes in the same frame";
  Frames(1);
  EXPECT_EQ(frames, (std::vector<long long>{1, 2, 2, 3}));
}

TEST_F(Waits, ConditionWaitsAndWaitingForAnotherRoutine) {
  bool ready = false, after = false, outer = false;
  auto waitReady = [&]() -> Routine {
    co_await WaitUntil{[&] { return ready; }};
    after = true;
  };
  RoutineHandle inner = host.StartRoutine(waitReady());
  // The handle is captured by copy while the flags are captured by reference.
  auto waitInner = [&, inner]() -> Routine {
    co_await WaitForRoutine(inner);
    outer = true;
  };
  host.StartRoutine(waitInner());
  Frames(3);
  EXPECT_FALSE(after);
  ready = true;
  Frames(1);
  EXPECT_TRUE(after);
  // The outer routine is checked one frame after the inner one ends, so it need not resume in the
  // same frame.
  Frames(1);
  EXPECT_TRUE(outer);
}

TEST_F(Waits, RoutinesStopWhenTheirObjectIsDeactivatedOrDestroyed) {
  int ticks = 0;
  auto ticker = [&]() -> Routine {
    for (;;) {
      ++ticks;
      co_await NextFrame{};
    }
  };
  host.StartRoutine(ticker());
  Frames(2);
  // One tick comes from the start itself and one from each of the two frames.
  EXPECT_EQ(ticks, 3);
  host.GetGameObject().SetActive(false);
  host.GetGameObject().SetActive(true);
  Frames(2);
  EXPECT_EQ(ticks, 3) << "deactivation stops the routine for good";

  host.StartRoutine(ticker());
  EXPECT_EQ(ticks, 4);
  GameObject::Destroy(&host.GetGameObject());
  Frames(3);
  // The fourth tick came from the restart, and the destroying frame adds the fifth before the
  // object goes.
  EXPECT_EQ(ticks, 5) << "ran in the frame it was destroyed, then stopped";
  EXPECT_EQ(engine().Routines().RunningCount(), 0);
}

// Regression: a routine stopped while waiting on a temporary `co_await WaitUntil{...}` crashed
// (GCC 12 destroys a co_await's temporaries twice, and the wait owned its condition). A wait whose
// condition owns captures is named first; both kinds let go of their captures exactly once.
TEST_F(Waits, StoppingAWaitingRoutineReleasesItsConditionOnce) {
  // The use count of this pointer shows how many copies the routine and its condition still hold.
  auto token = std::make_shared<int>(7);
  int stopped = 0;
  auto temporary = [&stopped]() -> Routine {
    // Never true, as stopped stays 0, so the routine is still waiting here when it is stopped. The
    // condition captures only a reference and owns nothing.
    co_await WaitUntil{[&stopped] { return stopped < 0; }};
    co_await WaitWhile{[&stopped] { return stopped >= 0; }};
  };
  auto named = [](std::shared_ptr<int> held) -> Routine {
    // The held value is 7, so this wait cannot end by itself and only stopping the routine
    // releases the copies.
    WaitUntil zero{[held] { return *held == 0; }};
    co_await zero;
  };
  host.StartRoutine(temporary());
  host.StartRoutine(named(token));
  Frames(2);
  EXPECT_GT(token.use_count(), 1) << "the waiting routine holds its capture";
  host.GetGameObject().SetActive(false);
  Frames(1);
  // Only the test's own pointer is left: a higher count would mean a leaked capture.
  EXPECT_EQ(token.use_count(), 1);
  EXPECT_EQ(engine().Routines().RunningCount(), 0);
}

TEST_F(Waits, AWaitWhileResumesWhenItsConditionStopsHolding) {
  bool busy = true, done = false;
  auto waiter = [&]() -> Routine {
    co_await WaitWhile{[&] { return busy; }};
    done = true;
  };
  host.StartRoutine(waiter());
  Frames(3);
  EXPECT_FALSE(done);
  busy = false;
  Frames(1);
  EXPECT_TRUE(done);
}

TEST_F(Waits, InactiveObjectCannotStartARoutine) {
  host.GetGameObject().SetActive(false);
  bool done = false;
  // Even a wait of zero seconds is refused, because the check is on the object and not on the
  // wait.
  RoutineHandle h = host.StartRoutine(MarkAfterScaled(0, done));
  EXPECT_FALSE(h.Valid());
  EXPECT_TRUE(logs.Contains("Routine couldn't be started because the object 'host' is inactive"));
}

TEST_F(Waits, DelayedCallsUseScaledTimeUnlessAskedAndDieWithTheirOwner) {
  Time::SetTimeScale(0.5f);
  int scaled = 0, unscaled = 0, owned = 0;
  engine().Delayed().Schedule(
      1.0f, [&] { ++scaled; }, false, nullptr, engine().Clock());
  engine().Delayed().Schedule(
      1.0f, [&] { ++unscaled; }, true, nullptr, engine().Clock());
  engine().Delayed().Schedule(
      0.5f, [&] { ++owned; }, true, &host, engine().Clock());
  GameObject::Destroy(&host.GetGameObject());
  // At scale 0.5 this is 0.55 s of scaled time, too little for the scaled call but enough for the
  // unscaled one. The owned call was due at 0.5 s, but its owner is gone by then.
  Seconds(1.1);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(unscaled, 1);
  EXPECT_EQ(owned, 0);
  // The total of 2.1 s gives 1.05 s of scaled time, just past the 1 s delay.
  Seconds(1.0);
  EXPECT_EQ(scaled, 1);
}

TEST_F(Waits, FixedStepsFollowScaledTime) {
  struct Fixed : Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  Fixed& f = GameObject::Create("f").AddComponent<Fixed>();
  Frames(1);  // Start happens here
  f.steps = 0;
  Seconds(1.0);
  // Fifty steps in a second means one every 0.02 s of scaled time; the margin of one allows for
  // where the frame boundaries fall.
  EXPECT_NEAR(f.steps, 50, 1);
  f.steps = 0;
  Time::SetTimeScale(0.5f);
  Seconds(1.0);
  EXPECT_NEAR(f.steps, 25, 1);
  f.steps = 0;
  Time::SetTimeScale(0.0f);
  Seconds(1.0);
  // Compared exactly, since at scale 0 no scaled time builds up and even one step would be wrong.
  EXPECT_EQ(f.steps, 0);
}

}  // namespace
