// A fixed step builds only so many new static triggers; the rest wait for later steps. Nothing
// that looks at the world may notice the wait: queries and a needle coming near build first.
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace {
using namespace hc::engine;
using hc::testing::PhysicsTest;
using Lines = std::vector<std::string>;

class BuildBudget : public PhysicsTest {
 protected:
  // `count` trigger pieces named <prefix><i> in a row along +X from x = first, one unit apart.
  void Row(const std::string& prefix, int count, float first) {
    for (int i = 0; i < count; ++i)
      Ball(prefix + std::to_string(i), {first + static_cast<float>(i), 0, 0}, 0.4f, true);
  }
};

// ----- the spreading -----

struct SpreadCase {
  const char* name;
  int pieces;
  int budget;
  std::vector<int> pendingAfterEachStep;
};

class BuildSpread : public BuildBudget, public ::testing::WithParamInterface<SpreadCase> {};

TEST_P(BuildSpread, BuildsAtMostTheBudgetPerStep) {
  const SpreadCase& c = GetParam();
  physics.SetBuildBudget(c.budget);
  Row("far", c.pieces, 100.0f);
  EXPECT_EQ(physics.PendingBuildCount(), c.pieces);
  std::vector<int> pending;
  for (size_t i = 0; i < c.pendingAfterEachStep.size(); ++i) {
    Step();
    pending.push_back(physics.PendingBuildCount());
  }
  EXPECT_EQ(pending, c.pendingAfterEachStep);
  EXPECT_EQ(Physics::PendingBuildCount(), pending.back());
}

INSTANTIATE_TEST_SUITE_P(Cases, BuildSpread,
                         ::testing::Values(SpreadCase{"ThreeSteps", 10, 4, {6, 2, 0}},
                                           SpreadCase{"ExactMultiple", 8, 4, {4, 0, 0}},
                                           SpreadCase{"UnderTheBudget", 3, 4, {0}},
                                           SpreadCase{"NoLimit", 50, 0, {0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BuildBudget, ExplicitSyncBuildsEverythingAtOnce) {
  physics.SetBuildBudget(2);
  Row("far", 10, 100.0f);
  Physics::SyncTransforms();
  EXPECT_EQ(physics.PendingBuildCount(), 0);
}

// Solid colliders can stop a body, and a body's parts move with it: neither ever waits.
TEST_F(BuildBudget, OnlyStaticTriggersWait) {
  physics.SetBuildBudget(1);
  for (int i = 0; i < 3; ++i) Box("solid" + std::to_string(i), {100.0f + i, 0, 0}, {0.5f, 0.5f, 0.5f}, false);
  for (int i = 0; i < 3; ++i) {
    GameObject& part = Ball("part" + std::to_string(i), {200.0f + i, 0, 0}, 0.4f, true);
    part.AddComponent<Rigidbody>().SetKinematic(true);
  }
  Step();
  EXPECT_EQ(physics.PendingBuildCount(), 0);
}

TEST_F(BuildBudget, ASolidTurnedTriggerDoesNotLingerInTheDynamicsWorld) {
  // The fault this pins: a rebuild put off for the budget would leave the old solid object in
  // the dynamics world for that step, and the ball resting on it would not fall at once.
  physics.SetBuildBudget(1);
  GameObject& pillar = Box("pillar", {0, -5.0f, 0}, {0.5f, 10, 0.5f}, false);
  Row("far", 50, 100.0f);  // the budget of the steps below goes to these first
  GameObject& ball = Ball("ball", {0, 0.25f, 0}, 0.25f, false);
  auto& body = ball.AddComponent<Rigidbody>();
  Step(10);
  ASSERT_NEAR(ball.GetTransform().Position().y, 0.25f, 0.05f) << "the ball should rest on the pillar";
  pillar.GetComponent<BoxCollider>()->SetTrigger(true);
  Step();
  EXPECT_LT(body.Velocity().y, -0.1f) << "the ball was still held by a pillar that is a trigger now";
}

// ----- nobody notices the wait -----

struct QueryCase {
  const char* name;
  bool sphere;
};

class PendingQuery : public BuildBudget, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(PendingQuery, SeesColliderStillWaiting) {
  physics.SetBuildBudget(1);
  Row("far", 5, 100.0f);  // built first
  Row("near", 1, 3.0f);   // still waiting after one step
  Step();
  ASSERT_GT(physics.PendingBuildCount(), 0);
  const auto hit = GetParam().sphere ? Physics::SphereCast({0, 0, 0}, 0.1f, {1, 0, 0}, Physics::kInfinity,
                                                           Physics::kAllLayers, QueryTriggers::Collide)
                                     : Physics::Raycast({0, 0, 0}, {1, 0, 0}, Physics::kInfinity,
                                                        Physics::kAllLayers, QueryTriggers::Collide);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider->GetTransform().Position().x, 3.0f);
  EXPECT_EQ(physics.PendingBuildCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, PendingQuery,
                         ::testing::Values(QueryCase{"Ray", false}, QueryCase{"Sphere", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PathCase {
  const char* name;
  std::vector<float> xs;  // needle x at each step
};

class PendingTriggers : public BuildBudget, public ::testing::WithParamInterface<PathCase> {
 protected:
  // Far pieces that take each step's budget, then five pieces on the needle's way.
  Lines Run(PhysicsSystem& system, int budget) {
    log.clear();
    system.SetBuildBudget(budget);
    Row("far", 12, 100.0f);
    Row("piece", 5, 0.0f);
    for (int i = 0; i < 5; ++i) Record(*GameObject::Find("piece" + std::to_string(i)));
    GameObject& needle = Needle({GetParam().xs.front(), 0, 0});
    for (float x : GetParam().xs) {
      needle.GetTransform().SetPosition({x, 0, 0});
      Step();
    }
    return log;
  }
};

TEST_P(PendingTriggers, HearTheSameAsWithoutABudget) {
  const Lines unlimited = Run(physics, 0);
  ASSERT_FALSE(unlimited.empty());
  Restart();
  PhysicsSystem& fresh = engine().AddSystem<PhysicsSystem>();
  EXPECT_EQ(Run(fresh, 1), unlimited);
  EXPECT_GT(fresh.PendingBuildCount(), 0) << "the budget never held anything back";
}

INSTANTIATE_TEST_SUITE_P(Cases, PendingTriggers,
                         ::testing::Values(PathCase{"StartsOnAPiece", {0, 0, 0}},
                                           PathCase{"DragsThroughTheRow", {-2, 1, 4, 6}},
                                           PathCase{"JumpsOntoTheLast", {-5, -5, 4, 4}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
