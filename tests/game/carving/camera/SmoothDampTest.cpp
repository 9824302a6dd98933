/*
 * Checks the smoothing function against its goal, against the exact spring curve and on unusable
 * input. The caller owns the velocity and passes it back in on each call, so a run of calls forms
 * one continuous motion.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "game/carving/camera/SmoothDamp.h"

namespace hc::carving {
namespace {

TEST(SmoothDamp, SettlesOnTheGoalWithoutPassingIt) {
  // The 0.5 s step is longer than the 0.3 s smoothing time, where a simple integration step could
  // overshoot the goal.
  const float steps[] = {1.0f / 120.0f, 1.0f / 60.0f, 1.0f / 20.0f, 0.5f};
  for (float dt : steps) {
    SCOPED_TRACE(dt);
    glm::vec3 position{0.0f}, velocity{0.0f};
    const glm::vec3 goal{0.0f, 0.0f, 1.0f};
    float previous = 0.0f;
    for (float t = 0.0f; t < 3.0f; t += dt) {
      position = SmoothDamp(position, goal, velocity, 0.3f, dt);
      EXPECT_LE(position.z, 1.0f);
      EXPECT_GE(position.z, previous) << "it never turns back";
      previous = position.z;
    }
    EXPECT_NEAR(position.z, 1.0f, 1e-3f);
  }
}

TEST(SmoothDamp, FollowsACriticallyDampedSpring) {
  // With smoothing time T the spring's rate is 2/T; from rest it has covered 1 - 3e^-2 of the way
  // after T.
  glm::vec3 position{0.0f}, velocity{0.0f};
  // 18 frames of 1/60 s make 0.3 s, exactly one smoothing time, so about 0.594 of the way should
  // be covered.
  for (int i = 0; i < 18; ++i)
    position = SmoothDamp(position, {1.0f, 0.0f, 0.0f}, velocity, 0.3f, 1.0f / 60.0f);
  EXPECT_NEAR(position.x, 1.0f - 3.0f * std::exp(-2.0f), 0.01f);
}

TEST(SmoothDamp, UnusableInputs) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const glm::vec3 from{1.0f, 2.0f, 3.0f}, goal{4.0f, 5.0f, 6.0f};
  struct Case {
    const char* name;
    glm::vec3 current, goal, velocity;
    float smoothTime, dt;
    glm::vec3 expected, velocityAfter;
  };
  // An unusable time step or goal leaves position and velocity untouched. An unusable position or
  // velocity cannot be continued from, so the result is the goal at rest, which keeps NaN from
  // spreading into later frames.
  const Case cases[] = {
      {"no smoothing jumps", from, goal, {1, 1, 1}, 0.0f, 0.1f, goal, {0, 0, 0}},
      {"negative smoothing jumps", from, goal, {1, 1, 1}, -1.0f, 0.1f, goal, {0, 0, 0}},
      {"NaN smoothing jumps", from, goal, {1, 1, 1}, nan, 0.1f, goal, {0, 0, 0}},
      {"no time stays", from, goal, {1, 1, 1}, 0.3f, 0.0f, from, {1, 1, 1}},
      {"NaN time stays", from, goal, {1, 1, 1}, 0.3f, nan, from, {1, 1, 1}},
      {"NaN goal stays", from, {nan, 0, 0}, {1, 1, 1}, 0.3f, 0.1f, from, {1, 1, 1}},
      {"NaN position lands on the goal", {nan, 0, 0}, goal, {1, 1, 1}, 0.3f, 0.1f, goal, {0, 0, 0}},
      {"NaN velocity lands on the goal", from, goal, {nan, 0, 0}, 0.3f, 0.1f, goal, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    glm::vec3 velocity = c.velocity;
    EXPECT_EQ(SmoothDamp(c.current, c.goal, velocity, c.smoothTime, c.dt), c.expected);
    EXPECT_EQ(velocity, c.velocityAfter);
  }
}

}  // namespace
}  // namespace hc::carving
