#include <gtest/gtest.h>

#include "app/templates/Celebration.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc;

class Celebration : public hc::testing::EngineTest {};

// Regression: the burst looked for its particle systems while its own object was switched on,
// before its children were active, found none, and the win showed no confetti.
TEST_F(Celebration, SwitchingItOnBurstsEveryConfettiCannon) {
  engine::GameObject& celebration = app::BuildCelebration(nullptr);
  Frames(1);
  const auto cannons = celebration.GetComponentsInChildren<engine::ParticleSystem>(true);
  ASSERT_EQ(cannons.size(), 3u);
  for (const engine::ParticleSystem* cannon : cannons) EXPECT_EQ(cannon->AliveCount(), 0);
  celebration.SetActive(true);
  Frames(2);
  for (const engine::ParticleSystem* cannon : cannons) EXPECT_GT(cannon->AliveCount(), 0);
}

}  // namespace
