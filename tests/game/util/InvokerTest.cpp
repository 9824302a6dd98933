/*
 * Drives `Invoker` through a real engine loop: each test queues callbacks, advances frames or
 * seconds with the fixture's helpers, and checks what ran and when. The callbacks capture locals
 * by reference, so they must have run or been dropped before the test's scope ends.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/util/Invoker.h"
#include "tests/support/EngineTest.h"

namespace hc::util {
namespace {

class InvokerTest : public hc::testing::EngineTest {};

TEST_F(InvokerTest, ZeroDelayRunsInTheNextFrameNotAtOnce) {
  Frames(1);
  int calls = 0;
  Invoker::InvokeDelayed([&] { ++calls; }, 0.0f);
  EXPECT_EQ(calls, 0);
  Frames(1);
  EXPECT_EQ(calls, 1);
  Frames(3);
  EXPECT_EQ(calls, 1);
}

// Regression: Escape during the win's 0.7 s delay reloaded the scene, and the delayed call then
// ran on the destroyed objects. A call with an owner dies with its owner; one without still runs.
TEST_F(InvokerTest, AnOwnersDelayedCallsDieWithIt) {
  Frames(1);
  engine::GameObject& owner = engine::GameObject::Create("Owner");
  engine::GameObject& keeper = engine::GameObject::Create("Keeper");
  std::vector<std::string> ran;
  Invoker::InvokeDelayed(
      owner, [&] { ran.push_back("owned"); }, 0.7f);
  Invoker::InvokeDelayed(
      keeper, [&] { ran.push_back("kept"); }, 0.7f);
  Invoker::InvokeDelayed([&] { ran.push_back("free"); }, 0.7f);
  // The owner goes with 0.4 s still to wait; the next 0.6 s carry the clock to 0.9 s, past the 0.7
  // s deadline of the other two.
  Seconds(0.3);
  engine::GameObject::Destroy(&owner);
  Seconds(0.6);
  EXPECT_EQ(ran, (std::vector<std::string>{"kept", "free"}));
}

TEST_F(InvokerTest, RealTimeDelayIgnoresTheTimeScale) {
  Frames(1);
  // Scaled time now stands still, so only real time can bring the call due between 0.45 s and 0.55
  // s.
  engine::Time::SetTimeScale(0.0f);
  bool ran = false;
  Invoker::InvokeDelayed([&] { ran = true; }, 0.5f);
  Seconds(0.45);
  EXPECT_FALSE(ran);
  Seconds(0.1);
  EXPECT_TRUE(ran);
}

TEST_F(InvokerTest, CallsAddedWhileCallsRunWaitForTheNextFrame) {
  Frames(1);
  std::vector<long long> frames;
  Invoker::InvokeDelayed(
      [&] {
        frames.push_back(engine::Time::FrameCount());
        Invoker::InvokeDelayed([&] { frames.push_back(engine::Time::FrameCount()); }, 0.0f);
      },
      0.0f);
  // One frame for the outer call, one for the inner, and a spare that would expose a repeat.
  Frames(3);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[1], frames[0] + 1);
  EXPECT_EQ(Invoker::Instance().PendingCount(), 0);
}

}  // namespace
}  // namespace hc::util
