/*
 * Checks how a Rigidbody moves under fixed steps of 0.02 s: falling, resting, switching to
 * kinematic, teleporting, velocity changes, frozen rotation and refused settings. Most tests share
 * a ball above a floor, change the body or its transform, call Step and compare the result with
 * simple motion formulas. Tolerances leave room for the step-by-step integration while still
 * telling the right behaviour from the likely wrong one.
 */
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "tests/engine/physics/PhysicsTest.h"

namespace {
using namespace hc::engine;
using hc::testing::PhysicsTest;

class Bodies : public PhysicsTest {
 protected:
  // A unit ball 3 m above a floor whose top is at y = 0.5.
  Bodies()
      : floor(Box("floor", {0, 0, 0}, {10, 1, 10}, false)),
        ball(Ball("ball", {0, 3, 0}, 0.5f, false)),
        body(ball.AddComponent<Rigidbody>()) {}
  float Y() const { return ball.GetTransform().Position().y; }

  // Members are initialised in the order declared here, so ball must stay above body, which is
  // added to it.
  GameObject& floor;
  GameObject& ball;
  Rigidbody& body;
};

struct RemoveCase {
  const char* name;
  void (*remove)(GameObject& floor);
};

class FallAndRest : public Bodies, public ::testing::WithParamInterface<RemoveCase> {};

TEST_P(FallAndRest, FallsStopsOnTheBoxAndFallsAgainWhenItGoes) {
  // Adding gravity to the velocity before each move gives about 0.216 m instead of 0.196, well
  // inside the 0.05 tolerance.
  Step(10);  // 0.2 s of free fall: about g t^2 / 2 = 0.196 m
  EXPECT_NEAR(Y(), 3.0f - 0.5f * 9.81f * 0.2f * 0.2f, 0.05f);
  EXPECT_LT(body.Velocity().y, -1.5f);

  // Three seconds is ample for a fall of about 0.64 s and for settling. The centre rests at floor
  // top 0.5 plus radius 0.5, so y = 1.0.
  Step(150);
  EXPECT_NEAR(Y(), 1.0f, 0.05f) << "rests on the floor";
  EXPECT_NEAR(body.Velocity().y, 0.0f, 0.05f);

  GetParam().remove(floor);
  // Half a second of free fall drops the ball about 1.25 m, from 1.0 to below zero. A ball left
  // asleep when its support went would hang at 1.0 and fail.
  Step(25);
  EXPECT_LT(Y(), 0.0f) << "nothing holds it any more";
  EXPECT_LT(body.Velocity().y, -2.0f);
}

// Four ways to stop the floor from being solid. In the last, the collider stays enabled and only
// stops holding things up.
INSTANTIATE_TEST_SUITE_P(
    Cases, FallAndRest,
    ::testing::Values(
        RemoveCase{"Deactivate", [](GameObject& f) { f.SetActive(false); }},
        RemoveCase{"Destroy", [](GameObject& f) { GameObject::Destroy(&f); }},
        RemoveCase{"DisableCollider", [](GameObject& f) { f.GetComponent<Collider>()->SetEnabled(false); }},
        RemoveCase{"BecomeTrigger", [](GameObject& f) { f.GetComponent<Collider>()->SetTrigger(true); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bodies, KinematicSwitchKeepsPosition) {
  Step(10);
  const glm::vec3 before = ball.GetTransform().Position();
  body.SetKinematic(true);
  EXPECT_EQ(body.Velocity(), glm::vec3(0.0f));
  Step(10);
  EXPECT_EQ(ball.GetTransform().Position(), before) << "a kinematic body stays where code put it";

  body.SetKinematic(false);
  EXPECT_EQ(ball.GetTransform().Position(), before);
  // From rest, one step moves the ball about 0.004 m. Had the old speed of nearly 2 m/s come back,
  // it would move about 0.04 m and miss the tolerance.
  Step();
  EXPECT_NEAR(ball.GetTransform().Position().y, before.y, 0.01f) << "starts again from rest";
  Step(10);
  EXPECT_LT(ball.GetTransform().Position().y, before.y - 0.1f);
}

TEST_F(Bodies, KinematicBodyFollowsItsTransformAndIgnoresVelocity) {
  body.SetKinematic(true);
  // At 5 m/s the five steps would carry the ball 0.5 m along x, so the exact position check shows
  // that the velocity had no effect.
  body.SetVelocity({5, 0, 0});
  ball.GetTransform().SetPosition({1, 2, 3});
  Step(5);
  EXPECT_EQ(ball.GetTransform().Position(), glm::vec3(1, 2, 3));
  EXPECT_EQ(body.Velocity(), glm::vec3(0.0f));
}

TEST_F(Bodies, GravityOffFloats) {
  body.SetUseGravity(false);
  Step(20);
  EXPECT_FLOAT_EQ(Y(), 3.0f);
  // Gravity must take hold again on a body that has been floating still; 0.4 s of it is a drop of
  // about 0.8 m.
  body.SetUseGravity(true);
  Step(20);
  EXPECT_LT(Y(), 2.8f);
}

TEST_F(Bodies, MovingADynamicBodyFromCodeTeleportsIt) {
  Step(5);
  // The speed is read before the teleport because it must survive it. After five steps it is about
  // -0.98, so the next step ends near y = 4.976; a zeroed speed would give 4.996, outside the
  // tolerance.
  const float vy = body.Velocity().y;
  ball.GetTransform().SetPosition({2, 5, 0});
  Step();
  EXPECT_NEAR(ball.GetTransform().Position().x, 2.0f, 1e-4f);
  EXPECT_NEAR(ball.GetTransform().Position().y, 5.0f + (vy - 9.81f * 0.02f) * 0.02f, 0.01f);
}

class VelocityChange : public Bodies, public ::testing::WithParamInterface<float> {};

TEST_P(VelocityChange, IsInstantAndIgnoresMass) {
  body.SetUseGravity(false);
  body.SetMass(GetParam());
  Step();
  // The new velocity is readable at once, without a step in between.
  body.AddVelocityChange({2, 0, 0});
  EXPECT_NEAR(body.Velocity().x, 2.0f, 1e-5f);
  body.AddVelocityChange({0, 0, -1});
  EXPECT_NEAR(body.Velocity().z, -1.0f, 1e-5f);
  const float x = ball.GetTransform().Position().x;
  Step();
  EXPECT_NEAR(ball.GetTransform().Position().x - x, 2.0f * 0.02f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Masses, VelocityChange, ::testing::Values(0.1f, 1.0f, 50.0f));

TEST_F(Bodies, VelocitySetBeforeTheBodyIsBuiltIsKept) {
  body.SetUseGravity(false);
  // Set before the first step, the velocity must carry over into the simulated body: 3 m/s for
  // 0.02 s is 0.06 m.
  body.SetVelocity({0, 0, 3});
  Step();
  EXPECT_NEAR(body.Velocity().z, 3.0f, 1e-5f);
  EXPECT_NEAR(ball.GetTransform().Position().z, 0.06f, 1e-4f);
}

struct FreezeCase {
  const char* name;
  bool freeze;
};

class FreezeRotation : public PhysicsTest, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(FreezeRotation, BlocksTippingOverAnEdge) {
  Box("ledge", {0, 0, 0}, {2, 1, 2}, false);
  // The ledge ends at x = 1 and the crate's centre is at 1.2, so its weight lies beyond the edge.
  GameObject& crate = Box("crate", {1.2f, 1.5f, 0}, {1, 1, 1}, false);  // mostly over the edge
  auto& rb = crate.AddComponent<Rigidbody>();
  rb.SetFreezeRotation(GetParam().freeze, GetParam().freeze, GetParam().freeze);
  // A negative spin about z turns the top towards +x, the way the crate would tip. With all three
  // axes frozen, even this spin must not turn it.
  rb.SetAngularVelocity({0, 0, -3});
  Step(60);
  // The angle is in radians, so the free crate must turn by more than 0.2, about 11 degrees.
  const float angle = glm::angle(crate.GetTransform().Rotation());
  if (GetParam().freeze)
    EXPECT_NEAR(angle, 0.0f, 1e-3f);
  else
    EXPECT_GT(angle, 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Cases, FreezeRotation,
                         ::testing::Values(FreezeCase{"Free", false}, FreezeCase{"Frozen", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadSetting {
  const char* name;
  void (*apply)(Rigidbody& body);
};

class BodyBadInput : public Bodies, public ::testing::WithParamInterface<BadSetting> {};

// A refused setter leaves the defaults of mass 1, drag 0 and no velocity, and writes exactly one
// log entry.
TEST_P(BodyBadInput, IsRefusedAndChangesNothing) {
  GetParam().apply(body);
  EXPECT_FLOAT_EQ(body.Mass(), 1.0f);
  EXPECT_FLOAT_EQ(body.Drag(), 0.0f);
  EXPECT_EQ(body.Velocity(), glm::vec3(0.0f));
  EXPECT_EQ(logs.Entries().size(), 1u);
  Step(10);
  EXPECT_LT(Y(), 3.0f) << "the body still simulates";
}

// NaN compares false with every number, so a check such as mass <= 0 would let it through; the NaN
// rows catch that.
const float kNaN = std::numeric_limits<float>::quiet_NaN();
INSTANTIATE_TEST_SUITE_P(Cases, BodyBadInput,
                         ::testing::Values(BadSetting{"ZeroMass", [](Rigidbody& b) { b.SetMass(0); }},
                                           BadSetting{"NegativeMass", [](Rigidbody& b) { b.SetMass(-2); }},
                                           BadSetting{"NaNMass", [](Rigidbody& b) { b.SetMass(kNaN); }},
                                           BadSetting{"NegativeDrag", [](Rigidbody& b) { b.SetDrag(-1); }},
                                           BadSetting{"NaNVelocity",
                                                      [](Rigidbody& b) {
                                                        b.SetVelocity({kNaN, 0, 0});
                                                      }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
