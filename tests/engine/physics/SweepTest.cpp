/*
 * Moves a small trigger across rows and grids of thin trigger pieces in large single moves and
 * compares the recorded enter and exit lines with what the path should have crossed. The row tests
 * build the pieces through the fixture's helpers, run one step at the start position, teleport the
 * needle, step again and read its lines back from the log. The grid test repeats one long random
 * drag under both search modes, so the tree search and the linear scan check each other.
 */
#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsTest.h"

namespace {
using namespace hc::engine;
using hc::testing::PhysicsTest;
using Lines = std::vector<std::string>;

// Breaks the piece it touches the way the game's needle does: the piece's object goes inactive.
class Breaker : public Component {
 public:
  // Deactivating the piece from inside the callback changes the set of live colliders while the
  // step is still delivering its events.
  void OnTriggerEnter(Collider& other) override { other.GetGameObject().SetActive(false); }
};

struct SweepCase {
  const char* name;
  float fromX, toX;
  bool breakPieces;
  PhysicsSystem::TriggerSearch search;
};

class NeedleSweep : public PhysicsTest, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(NeedleSweep, ReportsEverySlabCrossedInPathOrder) {
  const SweepCase& c = GetParam();
  physics.SetTriggerSearch(c.search);
  // Created in a shuffled order so neither creation order nor the tree's order can pass for path order.
  std::vector<int> order(20);
  std::iota(order.begin(), order.end(), 0);
  // The fixed seed makes the shuffle repeatable from run to run, so a failure can be reproduced.
  std::shuffle(order.begin(), order.end(), std::mt19937(7));
  // The row spans x 0 to 19, and the needle rests at -1 or 21, clear of both ends. A test of the
  // end pose alone would therefore report nothing; the events must come from the path between the
  // two poses.
  for (int i : order) Box("slab" + std::to_string(i), {i * 1.0f, 0, 0}, {0.05f, 1, 1}, true);
  GameObject& needle = Needle({c.fromX, 0, 0}, 0.2f);
  // Even when each slab is switched off as it is entered, the needle must still log 20 enters and
  // 20 exits.
  if (c.breakPieces) needle.AddComponent<Breaker>();
  Step();
  needle.GetTransform().SetPosition({c.toX, 0, 0});
  Step();

  Lines enters;
  // The text after the last space is the other object's name, so "needle enter slab7" becomes
  // "slab7".
  for (const auto& line : LogOf("needle"))
    if (line.find(" enter ") != std::string::npos) enters.push_back(line.substr(line.rfind(' ') + 1));
  Lines expected;
  // Going backward the first slab met is the highest one: i = 0 gives slab19 and i = 19 gives
  // slab0.
  for (int i = 0; i < 20; ++i) expected.push_back("slab" + std::to_string(c.fromX < c.toX ? i : 19 - i));
  EXPECT_EQ(enters, expected);
  // Every enter is matched by an exit: the needle ended beyond the row.
  EXPECT_EQ(LogOf("needle").size(), 40u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NeedleSweep,
    ::testing::Values(SweepCase{"Forward", -1, 21, false, PhysicsSystem::TriggerSearch::Tree},
                      SweepCase{"Backward", 21, -1, false, PhysicsSystem::TriggerSearch::Tree},
                      SweepCase{"BreakingEachPiece", -1, 21, true, PhysicsSystem::TriggerSearch::Tree},
                      SweepCase{"LinearScanAgrees", -1, 21, false, PhysicsSystem::TriggerSearch::LinearScan}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, SweepMissesSlabsBesideThePath) {
  for (int i = 0; i < 10; ++i)
    Box("slab" + std::to_string(i), {i * 1.0f, 0, i % 2 ? 2.0f : 0.0f}, {0.05f, 1, 1}, true);
  // The needle travels along z = 0, where the even slabs stand. The odd ones are moved to z = 2,
  // out of its reach, so they must stay silent although the sweep passes their x.
  GameObject& needle = Needle({-1, 0, 0}, 0.2f);
  Step();
  needle.GetTransform().SetPosition({11, 0, 0});
  Step();
  Lines enters;
  for (const auto& line : LogOf("needle"))
    if (line.find(" enter ") != std::string::npos) enters.push_back(line);
  EXPECT_EQ(enters, (Lines{"needle enter slab0", "needle enter slab2", "needle enter slab4",
                           "needle enter slab6", "needle enter slab8"}));
}

// The tree must find exactly what testing every piece finds, on a long random drag over a grid.
TEST_F(PhysicsTest, TreeAndLinearScanGiveTheSameEvents) {
  std::vector<Lines> logs;
  for (auto search : {PhysicsSystem::TriggerSearch::Tree, PhysicsSystem::TriggerSearch::LinearScan}) {
    // The log is shared by both passes, so it is emptied here to drop the events of the previous
    // pass and its teardown.
    log.clear();
    physics.SetTriggerSearch(search);
    std::vector<GameObject*> pieces;
    for (int x = 0; x < 12; ++x)
      for (int z = 0; z < 12; ++z)
        pieces.push_back(&Box("p" + std::to_string(x) + "_" + std::to_string(z), {x * 0.5f, 0, z * 0.5f},
                              {0.45f, 0.1f, 0.45f}, true));
    GameObject& needle = Needle({0, 0.2f, 0}, 0.15f);
    // Seeding inside the loop gives both passes the same 60 positions; a generator shared between
    // them would compare two different paths.
    std::mt19937 rng(42);
    std::uniform_real_distribution<float> coord(-0.5f, 6.0f);
    for (int step = 0; step < 60; ++step) {
      needle.GetTransform().SetPosition({coord(rng), 0.2f, coord(rng)});
      Step();
    }
    logs.push_back(log);
    GameObject::Destroy(&needle);
    for (GameObject* p : pieces) GameObject::Destroy(p);
    // Destroyed objects survive until the end of a frame, so one more step clears them before the
    // next pass creates pieces with the same names.
    Step();
  }
  // Two empty logs would also compare equal, so this makes sure the drag touched something.
  EXPECT_FALSE(logs[0].empty());
  EXPECT_EQ(logs[0], logs[1]);
}

}  // namespace
