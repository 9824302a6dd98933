/*
 * Tests ray and sphere casts: which collider is returned, at what distance, and when nothing is.
 * The Queries fixture lays out a row of colliders along +X, and two tables run over it, one
 * varying mask, trigger mode and range, the other feeding invalid arguments. The remaining tests
 * build their own scenes to check the sphere's contact geometry, that changes show up without a
 * step, and that a query without a physics system only logs an error.
 */
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace {
using namespace hc::engine;
using hc::testing::PhysicsTest;

class Queries : public PhysicsTest {
 protected:
  // Each wall is 1 thick and centred half a unit further on, so its near face lies on a whole
  // number: 2.5 - 0.5 = 2. The trigger spans 0.9 to 1.1 and shares layer 1 with wall1, so only the
  // trigger mode, not the mask, can tell those two apart.
  Queries() {
    // Along +X from the origin: a trigger at 1, then solid walls on layers 1, 2 and 3 at 2, 4, 6.
    Box("trigger", {1, 0, 0}, {0.2f, 2, 2}, true).SetLayer(1);
    Box("wall1", {2.5f, 0, 0}, {1, 2, 2}, false).SetLayer(1);
    Box("wall2", {4.5f, 0, 0}, {1, 2, 2}, false).SetLayer(2);
    Box("wall3", {6.5f, 0, 0}, {1, 2, 2}, false).SetLayer(3);
  }
};

// distance is compared with both the hit distance and point.x, which agree only because the ray
// starts at the origin and runs along +X.
struct RayCase {
  const char* name;
  std::uint32_t mask;
  QueryTriggers triggers;
  float maxDistance;
  const char* expected;  // nullptr: no hit
  float distance;
};

class RayMask : public Queries, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayMask, HitsTheNearestColliderOnTheMaskedLayers) {
  const RayCase& c = GetParam();
  const auto hit = Physics::Raycast({0, 0, 0}, {1, 0, 0}, c.maxDistance, c.mask, c.triggers);
  // Returns early because there is no hit to read and no name to compare with when expected is
  // null.
  if (!c.expected) {
    EXPECT_FALSE(hit.has_value());
    return;
  }
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider->GetGameObject().Name(), c.expected);
  EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
  EXPECT_NEAR(hit->point.x, c.distance, 1e-3f);
  // The normal points back at the ray's origin, against its direction.
  EXPECT_NEAR(hit->normal.x, -1.0f, 1e-3f);
}

constexpr std::uint32_t L2 = Physics::LayerBit(2), L3 = Physics::LayerBit(3);
constexpr float kInf = Physics::kInfinity;

// SkipsLayerOne asks for triggers but masks out layer 1, so both the trigger at 0.9 and wall1 at 2
// are passed over and wall2 at 4 is hit. TooShort and JustLongEnough bracket that same face with
// ranges of 3.9 and 4.1.
INSTANTIATE_TEST_SUITE_P(
    Cases, RayMask,
    ::testing::Values(
        RayCase{"AllLayersSkipTriggers", Physics::kAllLayers, QueryTriggers::Ignore, kInf, "wall1", 2},
        RayCase{"TriggersWhenAsked", Physics::kAllLayers, QueryTriggers::Collide, kInf, "trigger", 0.9f},
        RayCase{"SkipsLayerOne", L2 | L3, QueryTriggers::Collide, kInf, "wall2", 4},
        RayCase{"OnlyLayerThree", L3, QueryTriggers::Ignore, kInf, "wall3", 6},
        RayCase{"NoLayers", 0, QueryTriggers::Collide, kInf, nullptr, 0},
        RayCase{"TooShort", L2, QueryTriggers::Ignore, 3.9f, nullptr, 0},
        RayCase{"JustLongEnough", L2, QueryTriggers::Ignore, 4.1f, "wall2", 4}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadRay {
  const char* name;
  glm::vec3 origin, direction;
  float maxDistance;
};

class RayBadInput : public Queries, public ::testing::WithParamInterface<BadRay> {};

// Runs against the full row of walls, so a bad argument replaced by some usable default could well
// hit one. NegativeDistance, for instance, aims straight at wall1.
TEST_P(RayBadInput, FindsNothing) {
  const BadRay& c = GetParam();
  EXPECT_FALSE(Physics::Raycast(c.origin, c.direction, c.maxDistance).has_value());
  EXPECT_FALSE(Physics::SphereCast(c.origin, 0.5f, c.direction, c.maxDistance).has_value());
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();
INSTANTIATE_TEST_SUITE_P(Cases, RayBadInput,
                         ::testing::Values(BadRay{"ZeroDirection", {0, 0, 0}, {0, 0, 0}, kInf},
                                           BadRay{"NaNOrigin", {kNaN, 0, 0}, {1, 0, 0}, kInf},
                                           BadRay{"NaNDirection", {0, 0, 0}, {kNaN, 0, 0}, kInf},
                                           BadRay{"NegativeDistance", {0, 0, 0}, {1, 0, 0}, -1},
                                           BadRay{"NaNDistance", {0, 0, 0}, {1, 0, 0}, kNaN}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, SphereCastReturnsTheFirstColliderTheSphereTouches) {
  // "edge" sits beside the line: a ray misses it, a sphere of radius 0.5 clips its lower edge.
  Box("edge", {5, 0.8f, 0}, {1, 1, 1}, false);
  // Nearer than "edge" along X, but its underside is at y = 2.5, far above the swept sphere, so it
  // must not be chosen.
  Box("far", {3, 3, 0}, {1, 1, 1}, false);
  Box("onLine", {8, 0, 0}, {1, 1, 1}, false);
  const auto ray = Physics::Raycast({0, 0, 0}, {1, 0, 0});
  ASSERT_TRUE(ray.has_value());
  EXPECT_EQ(ray->collider->GetGameObject().Name(), "onLine");
  // Added only after the ray above, whose origin would otherwise lie inside this box.
  Box("start", {0, 0, 0}, {1, 1, 1}, false);  // the sphere starts inside it: not a hit

  // The lower edge of "edge" is at x = 4.5, y = 0.3. A sphere of radius 0.5 on the line y = 0
  // touches it when its centre is sqrt(0.25 - 0.09) = 0.4 before it, at 4.1.
  const auto hit = Physics::SphereCast({0, 0, 0}, 0.5f, {1, 0, 0});
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider->GetGameObject().Name(), "edge");
  // Touching the edge at (4.5, 0.3): the centre is 0.4 short of it. Bullet rounds box edges by
  // its collision margin (4 cm), which moves an edge contact by up to 2 cm.
  EXPECT_NEAR(hit->distance, 4.1f, 0.03f);
  EXPECT_NEAR(hit->point.x, 4.5f, 0.03f);
  EXPECT_NEAR(hit->point.y, 0.3f, 0.03f);

  // With a range of 3.5 the front of the sphere gets to x = 4, half a unit before the box.
  EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.5f, {1, 0, 0}, 3.5f).has_value())
      << "stops short of the edge";
}

// Only one Step runs, right after the wall is created. Every later change is queried directly, so
// the queries themselves must bring the physics world up to date.
TEST_F(PhysicsTest, QueriesSeeCollidersMovedOrAddedSinceTheLastStep) {
  GameObject& wall = Box("wall", {5, 0, 0}, {1, 1, 1}, false);
  Step();
  wall.GetTransform().SetPosition({3, 0, 0});
  auto hit = Physics::Raycast({0, 0, 0}, {1, 0, 0});
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->distance, 2.5f, 1e-3f);

  // Moving the parent moves the static collider under it.
  GameObject& holder = GameObject::Create("holder");
  // The holder is still at the origin here, so parenting leaves the wall at x = 3; the next line
  // then carries it to z = 10 and off the first ray.
  wall.GetTransform().SetParent(&holder.GetTransform());
  holder.GetTransform().SetPosition({0, 0, 10});
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}).has_value());
  hit = Physics::Raycast({0, 0, 10}, {1, 0, 0});
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->distance, 2.5f, 1e-3f);

  Box("fresh", {1.5f, 0, 0}, {1, 1, 1}, false);
  hit = Physics::Raycast({0, 0, 0}, {1, 0, 0});
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider->GetGameObject().Name(), "fresh");

  // A size change applies at once too.
  hit->collider->GetGameObject().GetComponent<BoxCollider>()->SetSize({2, 1, 1});
  // The box is centred at 1.5 and now 2 wide, so its near face moves from 1 to 0.5.
  hit = Physics::Raycast({0, 0, 0}, {1, 0, 0});
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->distance, 0.5f, 1e-3f);
}

// Uses a plain TEST because the PhysicsTest fixture would add the system whose absence is tested.
// The capture is declared before the engine and so also outlives it.
TEST(PhysicsWithoutSystem, QueriesLogAndFindNothing) {
  hc::engine::LogCapture capture;
  hc::engine::Engine engine;
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}).has_value());
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Physics query without a physics system; nothing is hit"));
  // Colliders still work as plain components.
  GameObject::Create("box").AddComponent<BoxCollider>().SetSize({2, 2, 2});
  // Has no expectation of its own: running frames with a collider and no physics system just has
  // to work.
  engine.RunFrames(2);
}

}  // namespace
