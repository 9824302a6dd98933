/*
 * Checks how colliders come and go with scenes: a surviving object keeps its collider, pieces of
 * an ended scene stop answering at once, and a physics system added late picks up existing
 * colliders. Loading takes two calls, LoadScene to name the scene and LoadPendingSceneNow to carry
 * it out, before the next step. Trigger callbacks are read from the log shared with PhysicsTest,
 * which is cleared once the setup is done.
 */
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace {
using namespace hc::engine;
using hc::testing::PhysicsTest;
using Lines = std::vector<std::string>;

class SceneLifetime : public PhysicsTest {
 protected:
  SceneLifetime() {
    SceneManager& s = engine().Scenes();
    // The callback builds the pieces anew on each load, and the first test loads "level" twice.
    // The pieces are 0.2 thick and 0.3 apart, so gaps of 0.1 lie between them.
    s.Register("level", [this](Scene&) {
      for (int i = 0; i < 3; ++i)
        Record(Box("piece" + std::to_string(i), {0, 0, i * 0.3f}, {1, 1, 0.2f}, true));
    });
    s.Register("menu", [](Scene&) {});
    s.LoadScene("level");
    engine().LoadPendingSceneNow();
  }
};

TEST_F(SceneLifetime, ObjectsSurvivingALoadKeepTheirCollidersAndHearNothing) {
  // Reaches from z = 0 to 0.6, enough to touch all three pieces: piece0 ends at 0.1 and piece2
  // begins at 0.5.
  GameObject& needle = Needle({0, 0, 0.3f}, 0.3f);
  GameObject::DontDestroyOnLoad(needle);
  Step();
  EXPECT_EQ(physics.OverlapCount(), 3);
  // Drops the callbacks of the first overlap, so whatever is logged later belongs to the scene
  // change.
  log.clear();

  engine().Scenes().LoadScene("menu");
  engine().LoadPendingSceneNow();
  Step(3);
  EXPECT_EQ(log, Lines{}) << "the old scene's overlaps end without callbacks";
  EXPECT_EQ(physics.ColliderCount(), 1);
  EXPECT_EQ(physics.OverlapCount(), 0);
  auto hit = Physics::Raycast({0, 5, 0.3f}, {0, -1, 0}, Physics::kInfinity, Physics::kAllLayers,
                              QueryTriggers::Collide);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider->GetGameObject().Name(), "needle");

  engine().Scenes().LoadScene("level");
  engine().LoadPendingSceneNow();
  Step(2);
  // The first of the two steps reports the enters and the second the stays, both in piece order.
  // LogOf is needed because the pieces record their own callbacks too.
  EXPECT_EQ(LogOf("needle"), (Lines{"needle enter piece0", "needle enter piece1", "needle enter piece2",
                                    "needle stay piece0", "needle stay piece1", "needle stay piece2"}));
}

// A level's end removes thousands of pieces at once; they leave Bullet's tree over a few steps,
// and in the meantime no ray, sphere or needle may find one of them.
TEST_F(SceneLifetime, PiecesOfAnEndedSceneAnswerNoSearchWhileTheyLeaveTheTree) {
  engine().Scenes().Register("crowd", [this](Scene&) {
    // Rows of 40 balls, 0.01 apart; the integer division i / 40 moves to the next row. The crowd
    // covers x up to 0.39 and z up to 0.37.
    for (int i = 0; i < 1500; ++i)
      Record(Ball("old" + std::to_string(i), {0.01f * static_cast<float>(i % 40), 0, 0.01f * (i / 40)}, 0.05f,
                  true));
  });
  engine().Scenes().LoadScene("crowd");
  engine().LoadPendingSceneNow();
  Step();
  // The needle appears in the middle of the old crowd, so any piece still taking part would
  // overlap it and be logged.
  engine().Scenes().Register("after", [this](Scene&) { Needle({0.1f, 0, 0.1f}, 0.1f); });
  engine().Scenes().LoadScene("after");
  engine().LoadPendingSceneNow();
  log.clear();
  for (int step = 0; step < 10; ++step) {
    Step();
    EXPECT_EQ(physics.ColliderCount(), 1);
    // Where old pieces lay and the needle is not.
    EXPECT_FALSE(Physics::Raycast({0.35f, 5, 0.35f}, {0, -1, 0}, Physics::kInfinity, Physics::kAllLayers,
                                  QueryTriggers::Collide))
        << step;
    // The needle's centre is about 0.28 away, more than the two radii of 0.1 and 0.05 together, so
    // a hit could only be an old piece.
    EXPECT_FALSE(Physics::SphereCast({0.3f, 5, 0.3f}, 0.05f, {0, -1, 0}, Physics::kInfinity,
                                     Physics::kAllLayers, QueryTriggers::Collide))
        << step;
    // The counterpart to the misses above: the same kind of search still finds the live needle
    // while the old pieces are leaving.
    const auto needle = Physics::Raycast({0.1f, 5, 0.1f}, {0, -1, 0}, Physics::kInfinity, Physics::kAllLayers,
                                         QueryTriggers::Collide);
    ASSERT_TRUE(needle.has_value()) << step;
    EXPECT_EQ(needle->collider->GetGameObject().Name(), "needle") << step;
  }
  EXPECT_EQ(log, Lines{}) << "the needle met none of the old pieces";
}

TEST(PhysicsLate, SystemAddedLateTakesTheLiveColliders) {
  hc::engine::LogCapture capture;
  hc::engine::Engine engine;  // no physics yet
  GameObject& wall = GameObject::Create("wall");
  wall.GetTransform().SetPosition({3, 0, 0});
  wall.AddComponent<BoxCollider>();
  auto& late = engine.AddSystem<PhysicsSystem>();
  // Holds before any frame has run, so adding the system is enough to take in the wall made
  // earlier.
  EXPECT_EQ(late.ColliderCount(), 1);
  auto hit =
      late.Raycast({0, 0, 0}, {1, 0, 0}, Physics::kInfinity, Physics::kAllLayers, QueryTriggers::Ignore);
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->distance, 2.5f, 1e-3f);
}

}  // namespace
