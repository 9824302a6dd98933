#include <gtest/gtest.h>

#include "game/carving/pool/EffectFly.h"

namespace {
using hc::carving::EffectFly;

// Regression: every paid piece's coin clinked, a dozen a second during a fast stroke. Coins land
// as often as before but sound at most once per gap.
TEST(CoinSound, AtMostOneClinkPerGapOfRealTime) {
  const double gap = EffectFly::kMinSoundGap;
  const struct {
    double at;
    bool sounds;
  } landings[] = {{100.0, true},
                  {100.0 + gap * 0.5, false},
                  {100.0 + gap * 0.9, false},
                  {100.0 + gap * 1.1, true},
                  {100.0 + gap * 1.2, false},
                  // A clock behind the last clink is a new run: it sounds at once.
                  {0.5, true}};
  for (const auto& landing : landings)
    EXPECT_EQ(EffectFly::MaySound(landing.at), landing.sounds) << landing.at;
}

}  // namespace
