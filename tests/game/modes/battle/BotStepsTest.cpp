// The opponent's step queue and needle on the battle's clock: moves keep their pace however the
// time comes in, a frame's leftover goes on to the next step, and the needle lifts and lowers in
// its half second.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/modes/battle/BotSteps.h"
#include "game/modes/battle/NeedleToolBot.h"
#include "tests/support/EngineTest.h"

namespace hc::modes::battle {
namespace {

class BotStepsTest : public hc::testing::EngineTest {
 protected:
  BotStepsTest() {
    carrier = &engine::GameObject::Create("Carrier").GetTransform();
    engine::GameObject& tip = engine::GameObject::Create("Tip", carrier);
    tip.GetTransform().SetLocalPosition({0.0f, NeedleToolBot::kUpHeight, 0.0f});
    needle = &tip.AddComponent<NeedleToolBot>();
    steps.Bind(carrier, needle);
  }
  engine::Transform* carrier = nullptr;
  NeedleToolBot* needle = nullptr;
  BotSteps steps;
  std::vector<std::string> calls;
};

TEST_F(BotStepsTest, MovesTakeTheirTimeWhateverTheFrameLengthAndCarryTheLeftoverOn) {
  // Ten moves of 0.03 s: 0.3 s in all, at 1/60 s frames or at one long step.
  for (const float frame : {1.0f / 60.0f, 0.007f, 0.3f}) {
    SCOPED_TRACE(frame);
    carrier->SetPosition({0.0f, 0.0f, 0.0f});
    steps.Clear();
    for (int i = 1; i <= 10; ++i) steps.Move({static_cast<float>(i), 0.0f, 0.0f}, 0.03f);
    steps.Call([this] { calls.push_back("done"); });
    float spent = 0.0f;
    while (!steps.Empty() && spent < 1.0f) {
      steps.Advance(frame);
      spent += frame;
    }
    EXPECT_TRUE(steps.Empty());
    EXPECT_NEAR(spent, 0.3f, frame + 1e-4f);
    EXPECT_EQ(carrier->Position(), glm::vec3(10.0f, 0.0f, 0.0f)) << "every move ends on its target";
  }
  EXPECT_EQ(calls.size(), 3u);
}

TEST_F(BotStepsTest, NoTimeMovesNothingAndAFrameWaitEndsTheFrame) {
  steps.Move({4.0f, 0.0f, 0.0f}, 1.0f);
  steps.Advance(0.0f);
  EXPECT_EQ(carrier->Position(), glm::vec3(0.0f)) << "a paused battle gives no time";
  EXPECT_TRUE(steps.IsWaitStep());
  steps.Advance(0.5f);
  const float half = carrier->Position().x;
  EXPECT_GT(half, 2.0f) << "eased out: more than half the way at half the time";
  EXPECT_LT(half, 4.0f);
  steps.Clear();

  steps.WaitFrame();
  steps.Call([this] { calls.push_back("next frame"); });
  steps.Advance(1.0f);
  EXPECT_TRUE(calls.empty()) << "the rest of the frame passed";
  steps.Advance(0.016f);
  EXPECT_EQ(calls, std::vector<std::string>{"next frame"});
}

TEST_F(BotStepsTest, ACallMayClearTheQueueOrAddTheNextSteps) {
  steps.Call([this] {
    calls.push_back("first");
    steps.Wait(0.2f);
    steps.Call([this] { calls.push_back("added"); });
  });
  steps.Call([this] {
    calls.push_back("second");
    steps.Clear();  // a regenerated cookie throws the plan away
  });
  steps.Call([this] { calls.push_back("never"); });
  steps.Advance(1.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(steps.Empty());
}

TEST_F(BotStepsTest, TheNeedleLowersAndLiftsInHalfASecondOnTheClockItIsGiven) {
  EXPECT_FLOAT_EQ(needle->Height(), NeedleToolBot::kUpHeight);
  steps.Needle(true);
  steps.Advance(0.0f);  // the command itself takes no time
  EXPECT_TRUE(needle->IsDown());
  needle->Advance(0.25f);
  EXPECT_GT(needle->Height(), NeedleToolBot::kDownHeight);
  EXPECT_LT(needle->Height(), NeedleToolBot::kUpHeight);
  needle->Advance(0.3f);
  EXPECT_FLOAT_EQ(needle->Height(), NeedleToolBot::kDownHeight);
  EXPECT_FALSE(needle->IsMoving());
  needle->OffTool();
  needle->Advance(0.1f);
  needle->Stop();
  const float stopped = needle->Height();
  needle->Advance(1.0f);
  EXPECT_FLOAT_EQ(needle->Height(), stopped) << "stopped where it was";
}

}  // namespace
}  // namespace hc::modes::battle
