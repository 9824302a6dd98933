/*
 * Sets a loading screen's indicator to a value and checks which of four bubbles are active and
 * what the percent text says. The test wires the bubbles into the screen's fields itself, so no
 * scene or running loading is involved.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/ScreenLoadingScene.h"
#include "tests/support/EngineTest.h"

namespace hc::core {
namespace {

struct IndicatorCase {
  float value;
  std::vector<bool> shown;  // four bubbles: thresholds 0.2, 0.4, 0.6, 0.8
  const char* percent;
};

class ScreenLoadingIndicatorTest : public hc::testing::EngineTest,
                                   public ::testing::WithParamInterface<IndicatorCase> {};

TEST_P(ScreenLoadingIndicatorTest, BubblesFollowTheValue) {
  auto& screen = engine::GameObject::Create("Screen").AddComponent<ScreenLoadingScene>();
  std::vector<engine::GameObject*> bubbles;
  for (int i = 0; i < 4; ++i) {
    bubbles.push_back(&engine::GameObject::Create("Bubble", &screen.GetTransform()));
    screen._bubbles.emplace_back(bubbles.back());
  }
  // Set before SetIndicator, because the percent text is compared right after that single call.
  screen._hasPercentText = true;
  screen.SetIndicator(GetParam().value);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(bubbles[i]->ActiveSelf(), GetParam().shown[i]) << "bubble " << i + 1;
  EXPECT_EQ(screen.PercentText(), GetParam().percent);
}

// A bubble shows once its threshold is reached, not only when it is passed: 0.4 lights the second
// one, while 0.79 leaves the fourth dark.
INSTANTIATE_TEST_SUITE_P(Values, ScreenLoadingIndicatorTest,
                         ::testing::Values(IndicatorCase{0.0f, {false, false, false, false}, "0%"},
                                           IndicatorCase{0.2f, {true, false, false, false}, "20%"},
                                           IndicatorCase{0.4f, {true, true, false, false}, "40%"},
                                           IndicatorCase{0.79f, {true, true, true, false}, "79%"},
                                           IndicatorCase{1.0f, {true, true, true, true}, "100%"}));

}  // namespace
}  // namespace hc::core
