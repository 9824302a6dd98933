#include "engine/input/Vibration.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc::engine;

TEST(VibrationTest, PulsesAreCountedWithoutADevice) {
  Engine engine;
  Vibration::Medium();  // no system yet: nothing, no crash
  auto& vibration = engine.AddSystem<Vibration>();
  Vibration::Medium();
  Vibration::Medium();
  EXPECT_EQ(vibration.PulseCount(), 2);
  EXPECT_EQ(vibration.OpenControllerCount(), 0);
  vibration.CloseController(42);  // unknown: harmless
}

}  // namespace
