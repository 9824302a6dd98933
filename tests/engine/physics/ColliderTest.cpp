/*
 * Checks the geometry of colliders: the closest point on each shape, a convex hull hit by rays,
 * and what happens to unusable shape data. Most cases are table rows fed to parameterised tests,
 * with the engine, the Box helper, the stepping and the captured log coming from PhysicsTest. Two
 * kinds of bad input end differently. A hull without volume leaves a collider that exists but
 * touches nothing, while a bad size, radius, height or centre is refused in the setter and the
 * previous shape keeps working.
 */
#include <limits>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConvexCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace {
using namespace hc::engine;
using hc::testing::PhysicsTest;

// Corners of an axis-aligned cube around the origin, with one bit of i choosing the sign per axis:
// i = 3 (binary 011) gives (half, half, -half).
std::vector<glm::vec3> CubePoints(float half) {
  std::vector<glm::vec3> points;
  for (int i = 0; i < 8; ++i)
    points.push_back({i & 1 ? half : -half, i & 2 ? half : -half, i & 4 ? half : -half});
  return points;
}

// Selects which collider the test adds. The first three keep their default dimensions, and the
// hull is built as a unit cube so that its answers can be compared with the box's.
enum class Kind { Box, Sphere, Capsule, Convex };

// query and expected are offsets from the object, so the rows can be worked out around the origin
// although the object stands elsewhere.
struct ClosestCase {
  const char* name;
  Kind kind;
  glm::vec3 center;  // the collider's Center offset
  glm::vec3 scale;
  float yawDegrees;    // object rotation about Y
  glm::vec3 query;     // relative to the object's position
  glm::vec3 expected;  // relative to the object's position
};

class ClosestPoint : public PhysicsTest, public ::testing::WithParamInterface<ClosestCase> {};

TEST_P(ClosestPoint, IsTheNearestPointOfTheShape) {
  const ClosestCase& c = GetParam();
  GameObject& o = GameObject::Create("shape");
  // Away from the origin on every axis, so mixing up local and world coordinates in ClosestPoint
  // would shift the result and fail the row.
  const glm::vec3 at(10, 2, -3);
  o.GetTransform().SetPosition(at);
  o.GetTransform().SetLocalScale(c.scale);
  o.GetTransform().SetEulerAngles({0, c.yawDegrees, 0});
  Collider* collider = nullptr;
  switch (c.kind) {
    case Kind::Box:
      collider = &o.AddComponent<BoxCollider>();
      break;  // 1 x 1 x 1
    case Kind::Sphere:
      collider = &o.AddComponent<SphereCollider>();
      break;  // radius 0.5
    case Kind::Capsule:
      collider = &o.AddComponent<CapsuleCollider>();
      break;  // radius 0.5, height 2, Y
    case Kind::Convex: {
      auto& convex = o.AddComponent<ConvexCollider>();
      convex.SetPoints(CubePoints(0.5f));
      collider = &convex;
      break;
    }
  }
  collider->SetCenter(c.center);
  // No step runs between the setters and this call, so the answer has to come from the current
  // transform, scale and centre.
  const glm::vec3 got = collider->ClosestPoint(at + c.query);
  EXPECT_NEAR(got.x, at.x + c.expected.x, 2e-3f);
  EXPECT_NEAR(got.y, at.y + c.expected.y, 2e-3f);
  EXPECT_NEAR(got.z, at.z + c.expected.z, 2e-3f);
}

const glm::vec3 kOne(1.0f);
// Some rows worked through. BoxOwnPositionWithOffset: centre 2 and half size 0.5 put the near face
// at 1.5. BoxScaledAndTurned: the side of length 2 turns from X onto Z, so the box reaches z = -1.
// SphereTakesTheLargestScale: 0.5 * 4 gives radius 2 on every axis, even along the unscaled X.
// CapsuleTip: a height of 2 includes the round ends, so the tip is at y = 1. A query inside a
// shape returns the query itself, as in ConvexInside.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClosestPoint,
    ::testing::Values(
        // The way the needle asks: the collider's own position, which is usually inside it.
        ClosestCase{"BoxOwnPositionInside", Kind::Box, {0, 0, 0}, kOne, 0, {0, 0, 0}, {0, 0, 0}},
        ClosestCase{"BoxOwnPositionWithOffset", Kind::Box, {2, 0, 0}, kOne, 0, {0, 0, 0}, {1.5f, 0, 0}},
        ClosestCase{"BoxScaledAndTurned", Kind::Box, {0, 0, 0}, {2, 1, 1}, 90, {0, 0, -3}, {0, 0, -1}},
        ClosestCase{"BoxCorner", Kind::Box, {0, 0, 0}, kOne, 0, {2, 2, 2}, {0.5f, 0.5f, 0.5f}},
        ClosestCase{"SphereOutside", Kind::Sphere, {0, 0, 0}, kOne, 0, {0, 3, 0}, {0, 0.5f, 0}},
        ClosestCase{
            "SphereTakesTheLargestScale", Kind::Sphere, {0, 0, 0}, {1, 4, 1}, 0, {3, 0, 0}, {2, 0, 0}},
        ClosestCase{"CapsuleSide", Kind::Capsule, {0, 0, 0}, kOne, 0, {2, 0.3f, 0}, {0.5f, 0.3f, 0}},
        ClosestCase{"CapsuleTip", Kind::Capsule, {0, 0, 0}, kOne, 0, {0, 5, 0}, {0, 1, 0}},
        ClosestCase{"ConvexInside", Kind::Convex, {0, 0, 0}, kOne, 0, {0.1f, 0, 0}, {0.1f, 0, 0}},
        ClosestCase{"ConvexFace", Kind::Convex, {0, 0, 0}, kOne, 0, {0, 0, 3}, {0, 0, 0.5f}},
        ClosestCase{"ConvexWithOffset", Kind::Convex, {0, 2, 0}, kOne, 0, {0, 0, 0}, {0, 1.5f, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ConvexHullCollidesLikeItsShape) {
  GameObject& o = GameObject::Create("hull");
  // A flat hexagonal prism, like a cookie piece.
  std::vector<glm::vec3> points;
  // Six corners on a circle of radius 1, each added at the bottom (y = -0.1) and the top (y =
  // 0.1), twelve points in all. For i = 1 the angle is 60 degrees and the corner lies at x = 0.5,
  // z = 0.866.
  for (int i = 0; i < 6; ++i) {
    const float a = glm::radians(60.0f * i);
    points.push_back({std::cos(a), -0.1f, std::sin(a)});
    points.push_back({std::cos(a), 0.1f, std::sin(a)});
  }
  o.AddComponent<ConvexCollider>().SetPoints(points);
  // From y = 5 down to the top face at 0.1 is 4.9, and that face looks straight up.
  auto down = Physics::Raycast({0, 5, 0}, {0, -1, 0});
  ASSERT_TRUE(down.has_value());
  EXPECT_NEAR(down->distance, 4.9f, 5e-3f);
  EXPECT_NEAR(down->normal.y, 1.0f, 1e-3f);
  // This point is about 1.34 from the axis, while the corners reach only 1.
  EXPECT_FALSE(Physics::Raycast({0.95f, 5, 0.95f}, {0, -1, 0}).has_value()) << "outside the hexagon's corner";
}

// A point set that spans no volume once its unusable points are gone.
struct BadHull {
  const char* name;
  std::vector<glm::vec3> points;
};

class ConvexBadInput : public PhysicsTest, public ::testing::WithParamInterface<BadHull> {};

// The hull becomes a kinematic trigger inside a trigger box of side 4, a setup in which a hull
// with volume would be counted as an overlap. A count of zero therefore shows that the collider
// takes no part in the physics world.
TEST_P(ConvexBadInput, LeavesAColliderThatTouchesNothing) {
  GameObject& o = GameObject::Create("bad");
  o.AddComponent<ConvexCollider>().SetPoints(GetParam().points);
  o.AddComponent<Rigidbody>().SetKinematic(true);
  o.GetComponent<ConvexCollider>()->SetTrigger(true);
  Box("piece", {0, 0, 0}, {4, 4, 4}, true);
  Step(2);
  EXPECT_TRUE(logs.Contains(LogLevel::Warning, "Collider on bad has no usable shape and touches nothing"));
  EXPECT_EQ(physics.OverlapCount(), 0);
  EXPECT_FALSE(Physics::Raycast({0, 5, 0.2f}, {0, -1, 0}, Physics::kInfinity, Physics::kAllLayers,
                                QueryTriggers::Ignore)
                   .has_value());
}

// Flat has five points, enough in number, but all at y = 0. InfinitePoints loses its third point,
// and the three that remain make only a triangle.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConvexBadInput,
    ::testing::Values(BadHull{"Empty", {}}, BadHull{"ThreePoints", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}},
                      BadHull{"Flat", {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}, {0.5f, 0, 0.5f}}},
                      BadHull{"AllTheSame", {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}}},
                      // Points past the physics limit are dropped like non-finite ones; what is left
                      // spans no volume.
                      BadHull{"FarPoints", {{0, 0, 0}, {1e7f, 0, 0}, {0, 1e7f, 0}, {0, 0, 1e7f}}},
                      BadHull{
                          "InfinitePoints",
                          {{0, 0, 0}, {1, 0, 0}, {0, std::numeric_limits<float>::infinity(), 0}, {0, 0, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each apply makes a single setter call, which is why the test can demand exactly one log entry.
struct BadSize {
  const char* name;
  void (*apply)(GameObject& o);
};

class ShapeBadInput : public PhysicsTest, public ::testing::WithParamInterface<BadSize> {};

// One object carries a box, a sphere and a capsule, so every row finds the collider it needs. The
// two small ones have radius 0.1 and sit within the box's width along X, so the ray meets the box
// first, at 3 - 0.5 = 2.5. The log is cleared after the setup, so only the refused call is
// counted.
TEST_P(ShapeBadInput, IsRefusedWithAWarningAndTheShapeStays) {
  GameObject& o = Box("box", {3, 0, 0}, {1, 1, 1}, false);
  o.AddComponent<SphereCollider>().SetRadius(0.1f);
  o.AddComponent<CapsuleCollider>().SetRadius(0.1f);
  logs.Clear();
  GetParam().apply(o);
  EXPECT_EQ(logs.Entries().size(), 1u);
  EXPECT_EQ(logs.Entries().front().level, LogLevel::Warning);
  EXPECT_EQ(o.GetComponent<BoxCollider>()->Size(), glm::vec3(1.0f));
  EXPECT_EQ(o.GetComponent<BoxCollider>()->Center(), glm::vec3(0.0f));
  auto hit = Physics::Raycast({0, 0, 0}, {1, 0, 0});
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->distance, 2.5f, 1e-3f);
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();
// The rows cover negative, NaN, infinite, and finite but oversized values. The bad component moves
// between x, y and z from row to row, so a check that looks at one axis only would fail here. The
// radius of 1.5e6 is the smallest of the oversized values and pins the limit from above.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeBadInput,
    ::testing::Values(
        BadSize{"NegativeBox",
                [](GameObject& o) {
                  o.GetComponent<BoxCollider>()->SetSize({-1, 1, 1});
                }},
        BadSize{"NaNBox",
                [](GameObject& o) {
                  o.GetComponent<BoxCollider>()->SetSize({1, kNaN, 1});
                }},
        BadSize{"NaNCenter",
                [](GameObject& o) {
                  o.GetComponent<BoxCollider>()->SetCenter({kNaN, 0, 0});
                }},
        BadSize{"NegativeRadius", [](GameObject& o) { o.GetComponent<SphereCollider>()->SetRadius(-1); }},
        BadSize{"NaNCapsule", [](GameObject& o) { o.GetComponent<CapsuleCollider>()->SetHeight(kNaN); }},
        // Regression: a cookie piece's radius of 1e20 reached Bullet, whose AABB tree overflowed
        // into a corrupted heap. Sizes past the physics limit are refused like negative ones.
        BadSize{"HugeRadius", [](GameObject& o) { o.GetComponent<SphereCollider>()->SetRadius(1e20f); }},
        BadSize{"InfiniteRadius", [](GameObject& o) { o.GetComponent<SphereCollider>()->SetRadius(kInf); }},
        BadSize{"RadiusJustPastTheLimit",
                [](GameObject& o) { o.GetComponent<SphereCollider>()->SetRadius(1.5e6f); }},
        BadSize{"InfiniteBox",
                [](GameObject& o) {
                  o.GetComponent<BoxCollider>()->SetSize({1, 1, kInf});
                }},
        BadSize{"HugeBox",
                [](GameObject& o) {
                  o.GetComponent<BoxCollider>()->SetSize({1e7f, 1, 1});
                }},
        BadSize{"HugeCapsuleHeight",
                [](GameObject& o) { o.GetComponent<CapsuleCollider>()->SetHeight(1e20f); }},
        BadSize{"NegativeCapsuleRadius",
                [](GameObject& o) { o.GetComponent<CapsuleCollider>()->SetRadius(-2); }},
        BadSize{"FarCenter",
                [](GameObject& o) {
                  o.GetComponent<BoxCollider>()->SetCenter({0, 1e7f, 0});
                }},
        BadSize{"InfiniteCenter",
                [](GameObject& o) {
                  o.GetComponent<BoxCollider>()->SetCenter({0, 0, -kInf});
                }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
