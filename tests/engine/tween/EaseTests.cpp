/*
 * Checks the easing curves and their names. The parameterised tests hold every curve to the same
 * end points, clamping and name round trip, while the plain tests pin midpoints, sample values,
 * overshoot and name fallback.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace {
using namespace hc::engine;

class EveryEase : public ::testing::TestWithParam<int> {
 protected:
  Ease ease() const { return static_cast<Ease>(GetParam()); }
};

TEST_P(EveryEase, MeetsItsEndPointsWithoutAJump) {
  EXPECT_EQ(EaseValue(ease(), 0.0f), 0.0f);
  EXPECT_EQ(EaseValue(ease(), 1.0f), 1.0f);
  // Just inside the ends the curve must already be close: catches curves that stop short of 0 or 1
  // and only reach them through the clamp.
  EXPECT_NEAR(EaseValue(ease(), 1e-6f), 0.0f, 5e-3f) << EaseName(ease());
  // The tolerance allows for steep ends: a circular ease-out has already reached about 0.0014 at
  // 1e-6.
  EXPECT_NEAR(EaseValue(ease(), 1.0f - 1e-6f), 1.0f, 5e-3f) << EaseName(ease());
}

TEST_P(EveryEase, ClampsOutOfRangeProgress) {
  EXPECT_EQ(EaseValue(ease(), -3.0f), 0.0f);
  EXPECT_EQ(EaseValue(ease(), 7.0f), 1.0f);
  // NaN fails every ordered comparison, so a clamp built on those alone could let it through.
  EXPECT_EQ(EaseValue(ease(), std::nanf("")), 0.0f);
}

TEST_P(EveryEase, NameRoundTrips) {
  // Count as the fallback makes a failed lookup differ from every curve tested.
  EXPECT_EQ(EaseFromName(EaseName(ease()), Ease::Count), ease());
}

// Range leaves out its end, so Count itself is not run as a curve.
INSTANTIATE_TEST_SUITE_P(All, EveryEase, ::testing::Range(0, static_cast<int>(Ease::Count)));

TEST(Ease, InOutCurvesAreHalfwayAtHalfTime) {
  for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                 Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutBounce, Ease::InOutElastic})
    EXPECT_NEAR(EaseValue(e, 0.5f), 0.5f, 1e-4f) << EaseName(e);
}

TEST(Ease, KnownValues) {
  // 1 - (1 - 0.5)^2 = 0.75, the mirror of InQuad's 0.25.
  EXPECT_FLOAT_EQ(EaseValue(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(EaseValue(Ease::InQuad, 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(EaseValue(Ease::InCubic, 0.5f), 0.125f);
  EXPECT_FLOAT_EQ(EaseValue(Ease::Linear, 0.3f), 0.3f);
  EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.0f) << "back overshoots";
  EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);
}

TEST(Ease, NamesAreCaseInsensitiveAndUnknownFallsBack) {
  EXPECT_EQ(EaseFromName("outexpo"), Ease::OutExpo);
  EXPECT_EQ(EaseFromName("nonsense"), Ease::OutQuad);
  EXPECT_EQ(EaseFromName("", Ease::Linear), Ease::Linear);
}

}  // namespace
