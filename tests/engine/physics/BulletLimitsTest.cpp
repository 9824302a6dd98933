// What reaches Bullet is checked where it leaves the scene: an object moved or scaled to a
// non-finite or far-off pose takes its colliders out of the physics world (one warning) until it
// is back, instead of handing Bullet values that corrupt its trees.
#include <limits>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/ConvexCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace {
using namespace hc::engine;
using hc::testing::PhysicsTest;

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// One row of the pose table: apply spoils a healthy box named "bad", and warning is the tail
// expected after "Collider on bad " in the log.
struct BadPose {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture. They can still read kNaN
  // and kInf because those live at namespace scope.
  void (*apply)(Transform& t);
  const char* warning;
};

class PoseBadInput : public PhysicsTest, public ::testing::WithParamInterface<BadPose> {};

// Casts straight down at z = 0 from y = 10. The has_value() test comes first, so an empty hit is
// never dereferenced, and the name check makes a hit on anything else count as false.
bool HitsFromAbove(float x) {
  auto hit = Physics::Raycast({x, 10, 0}, {0, -1, 0});
  return hit.has_value() && hit->collider->GetGameObject().Name() == "bad";
}

// The first Step and the ASSERT prove that the box could be hit beforehand, so the later misses
// can only come from the spoiled pose. The log is cleared just before apply, and three steps
// follow so that a warning repeated on each step would show up as a count above one.
TEST_P(PoseBadInput, TakesTheColliderOutOfTheWorldUntilItIsBack) {
  GameObject& o = Box("bad", {0, 0, 0}, {1, 1, 1}, false);
  Step();
  ASSERT_TRUE(HitsFromAbove(0));
  logs.Clear();
  GetParam().apply(o.GetTransform());
  Step(3);
  EXPECT_EQ(logs.Count(std::string("Collider on bad ") + GetParam().warning), 1)
      << "one warning, not one a step";
  EXPECT_FALSE(HitsFromAbove(0));
  EXPECT_FALSE(Physics::SphereCast({0, 10, 0}, 0.3f, {0, -1, 0}).has_value());

  // Undoes whatever a row may have changed: position, rotation, scale, size or centre. A new row
  // that spoils something else needs its reset here too. The box returns at x = 2 instead of 0, so
  // the last ray also shows that the new position was taken up. The quaternion takes w first, so
  // (1, 0, 0, 0) is no rotation.
  o.GetTransform().SetPosition({2, 0, 0});
  o.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
  o.GetTransform().SetLocalScale(glm::vec3(1.0f));
  o.GetComponent<BoxCollider>()->SetSize({1, 1, 1});
  o.GetComponent<BoxCollider>()->SetCenter({0, 0, 0});
  Step();
  EXPECT_TRUE(HitsFromAbove(2)) << "back within the limits, it collides again";
}

// Two different warnings: this one is for a bad pose, while kNoShape is for a shape that cannot be
// built at the given size and scale.
constexpr const char* kOutOfBounds =
    "is at a non-finite or far-off place or scale and touches nothing until it is back";
constexpr const char* kNoShape = "has no usable shape and touches nothing";

INSTANTIATE_TEST_SUITE_P(
    Cases, PoseBadInput,
    ::testing::Values(BadPose{"NaNPosition",
                              [](Transform& t) {
                                t.SetPosition({kNaN, 0, 0});
                              },
                              kOutOfBounds},
                      BadPose{"InfinitePosition",
                              [](Transform& t) {
                                t.SetPosition({0, -kInf, 0});
                              },
                              kOutOfBounds},
                      BadPose{"FarPosition",
                              [](Transform& t) {
                                // A finite value, so a check for NaN and infinity alone would let
                                // it through; the range check has to catch it.
                                t.SetPosition({0, 0, 2e6f});
                              },
                              kOutOfBounds},
                      BadPose{"NaNScale",
                              [](Transform& t) {
                                t.SetLocalScale({1, kNaN, 1});
                              },
                              kOutOfBounds},
                      BadPose{"HugeScale",
                              [](Transform& t) {
                                t.SetLocalScale({1e7f, 1, 1});
                              },
                              kOutOfBounds},
                      BadPose{"NaNRotation", [](Transform& t) { t.SetRotation(glm::quat(kNaN, 0, 0, 0)); },
                              kOutOfBounds},
                      // Each factor is within the limit; the box Bullet would get is not.
                      BadPose{"SizeTimesScaleTooBig",
                              [](Transform& t) {
                                // 1e4 * 1e4 gives a box 1e8 wide. The oversized product counts as
                                // an unusable shape, hence kNoShape and not kOutOfBounds.
                                t.GetGameObject().GetComponent<BoxCollider>()->SetSize({1e4f, 1, 1});
                                t.SetLocalScale({1e4f, 1, 1});
                              },
                              kNoShape},
                      BadPose{"CentreTimesScaleTooFar",
                              [](Transform& t) {
                                // 1e5 * 100 puts the box 1e7 away from its object. The shape
                                // itself is fine but its place is not, so the out-of-bounds
                                // warning is expected.
                                t.GetGameObject().GetComponent<BoxCollider>()->SetCenter({1e5f, 0, 0});
                                t.SetLocalScale({100, 1, 1});
                              },
                              kOutOfBounds}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, AHullScaledPastTheLimitIsNotBuilt) {
  GameObject& o = GameObject::Create("hull");
  std::vector<glm::vec3> points;
  // The three low bits of i pick the sign on each axis, giving the eight corners of a bar: i = 5
  // (binary 101) gives (1e3, -1, 1). The points pass on their own; only the scale of 1e4 set below
  // stretches x to 1e7.
  for (int i = 0; i < 8; ++i) points.push_back({i & 1 ? 1e3f : -1e3f, i & 2 ? 1 : -1, i & 4 ? 1 : -1});
  o.AddComponent<ConvexCollider>().SetPoints(points);
  o.GetTransform().SetLocalScale({1e4f, 1, 1});
  Step();
  EXPECT_TRUE(logs.Contains(LogLevel::Warning, "Collider on hull has no usable shape and touches nothing"));
  EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}).has_value());
}

TEST_F(PhysicsTest, ABodyMovedToANonFinitePlaceLeavesTheSimulationAndComesBack) {
  // The floor's top is at y = 0.5, so a ball of radius 0.5 rests with its centre at 1.0, the
  // height checked at the end.
  Box("floor", {0, 0, 0}, {10, 1, 10}, false);
  GameObject& ball = Ball("ball", {0, 3, 0}, 0.5f, false);
  auto& body = ball.AddComponent<Rigidbody>();
  Step(5);
  ball.GetTransform().SetPosition({kNaN, 3, 0});
  Step(5);
  EXPECT_EQ(
      logs.Count("Rigidbody on ball is at a non-finite or far-off place and leaves the simulation until it "
                 "is back"),
      1);
  // Drops the speed gained in the first five steps, so the ball falls from rest. From y = 3 it has
  // 2 m to go, about 0.64 s at 9.81, and the 150 steps give it 3 s to land and settle.
  body.SetVelocity({0, 0, 0});
  ball.GetTransform().SetPosition({0, 3, 0});
  Step(150);
  EXPECT_NEAR(ball.GetTransform().Position().y, 1.0f, 0.05f) << "falls and rests on the floor again";
}

TEST_F(PhysicsTest, CastsFromFarOffOrWithAHugeRadiusFindNothing) {
  Box("box", {0, 0, 0}, {1, 1, 1}, false);
  // The control: this ray does hit the box, so the misses below come from their bad arguments and
  // not from an empty scene.
  EXPECT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}).has_value());
  EXPECT_FALSE(Physics::Raycast({0, 2e6f, 0}, {0, -1, 0}).has_value());
  // Each component fits in a float, but its square of 1e76 does not, so a length taken as the root
  // of the summed squares comes out infinite.
  EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1e38f, -1e38f}).has_value()) << "its length overflows";
  EXPECT_FALSE(Physics::SphereCast({0, 10, 0}, 1e20f, {0, -1, 0}).has_value());
  EXPECT_FALSE(Physics::SphereCast({0, 10, 0}, kNaN, {0, -1, 0}).has_value());
}

// A valid velocity is set first, so a refusal shows as the old value staying in place, not as a
// reset to zero. No step runs, which keeps gravity from changing the velocity before it is
// compared. Three refused calls must leave exactly three log entries, so the accepted call has to
// stay silent.
TEST_F(PhysicsTest, VelocitiesAndGravityPastTheLimitAreRefused) {
  GameObject& ball = Ball("ball", {0, 3, 0}, 0.5f, false);
  auto& body = ball.AddComponent<Rigidbody>();
  body.SetVelocity({0, 1, 0});
  body.SetVelocity({0, 1e20f, 0});
  body.SetAngularVelocity({kInf, 0, 0});
  physics.SetGravity({0, -1e30f, 0});
  EXPECT_EQ(body.Velocity(), glm::vec3(0, 1, 0));
  EXPECT_EQ(body.AngularVelocity(), glm::vec3(0.0f));
  EXPECT_EQ(physics.Gravity(), glm::vec3(0, -9.81f, 0));
  EXPECT_EQ(logs.Entries().size(), 3u);
}

}  // namespace
