/*
 * Pins down the trigger events between colliders: when enter, stay and exit are delivered, which
 * pairs may produce them, and what happens when one side is switched off, disabled or destroyed
 * while overlapping. The tests place objects with the fixture's helpers, attach recorders that
 * write lines of the form "listener event other" to a shared log, step the physics and compare the
 * lines, so order matters where the whole log is checked. Tests about leaving first step once to
 * establish the overlap and then clear the log, which leaves just the events that follow the
 * action.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsTest.h"

namespace {
using namespace hc::engine;
using hc::testing::PhysicsTest;
using Lines = std::vector<std::string>;

// ----- the life of one overlap -----

struct PathCase {
  const char* name;
  std::vector<float> xs;  // needle x at each step; the piece sits at x = 0
  Lines needle;           // what the needle hears over the whole path
};

class TriggerPath : public PhysicsTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(TriggerPath, ReportsEachOverlapStartAndEndOnce) {
  const PathCase& c = GetParam();
  // Creating the needle at the first x means the first step involves no movement, so nothing can
  // be swept on the way in from another place.
  GameObject& needle = Needle({c.xs.front(), 0, 0});
  Record(Box("piece", {0, 0, 0}, {1, 1, 1}, true));
  Lines pieceExpected;
  // Turns the needle's line into the one the piece should hear. "needle enter piece" has 18
  // characters: skipping 6 removes "needle", and keeping 18 - 12 = 6 leaves " enter", which gives
  // "piece enter needle". This relies on "needle" having 6 letters and " piece" having 6
  // characters.
  for (const auto& line : c.needle)
    pieceExpected.push_back("piece" + line.substr(6, line.size() - 12) + " needle");
  for (float x : c.xs) {
    needle.GetTransform().SetPosition({x, 0, 0});
    Step();
  }
  EXPECT_EQ(LogOf("needle"), c.needle);
  EXPECT_EQ(LogOf("piece"), pieceExpected);
}

// A first contact gives enter, and stay starts on the following step, so {0, 0} gives one of each.
// In the pass-through case the move from -3 to 3 yields enter and exit in a single step, and the
// repeated 3 must add nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerPath,
    ::testing::Values(
        PathCase{"NeverTouching", {-3, -2.5f, -2}, {}},
        PathCase{"EnterOnceThenStay",
                 {-3, 0, 0.1f, 0.2f},
                 {"needle enter piece", "needle stay piece", "needle stay piece"}},
        PathCase{"ExitOnSeparation", {-3, 0, 3}, {"needle enter piece", "needle exit piece"}},
        PathCase{"ReenterAfterLeaving",
                 {-3, 0, 3, 0},
                 {"needle enter piece", "needle exit piece", "needle enter piece"}},
        PathCase{"StartsInsideEntersOnFirstStep", {0, 0}, {"needle enter piece", "needle stay piece"}},
        PathCase{"ThroughInOneStepEntersAndExits", {-3, 3, 3}, {"needle enter piece", "needle exit piece"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ----- who may pair -----

struct PairCase {
  const char* name;
  bool moverTrigger;
  bool moverBody;  // kinematic body on the mover
  bool pieceTrigger;
  bool expectEvents;
};

class TriggerPairing : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(TriggerPairing, NeedsOneTriggerAndOneBody) {
  const PairCase& c = GetParam();
  // The two shapes overlap from the start and never move, so silence in a case can come from the
  // pairing rule alone and not from distance.
  GameObject& mover = Ball("mover", {0, 0, 0}, 0.5f, c.moverTrigger);
  if (c.moverBody) mover.AddComponent<Rigidbody>().SetKinematic(true);
  Record(mover);
  Record(Box("piece", {0.5f, 0, 0}, {1, 1, 1}, c.pieceTrigger));
  // The first step gives the enter and the second the stay. Both sides hear each event, the mover
  // before the piece.
  Step(2);
  if (c.expectEvents)
    EXPECT_EQ(log, (Lines{"mover enter piece", "piece enter mover", "mover stay piece", "piece stay mover"}));
  else
    EXPECT_EQ(log, Lines{});
}

// A pair needs at least one trigger and at least one body, and it does not matter which side
// brings the trigger. The two silent cases each lack one of these: two solids have no trigger, and
// two bare triggers have no body.
INSTANTIATE_TEST_SUITE_P(Cases, TriggerPairing,
                         ::testing::Values(PairCase{"TriggerBodyOnTrigger", true, true, true, true},
                                           PairCase{"TriggerBodyOnSolid", true, true, false, true},
                                           PairCase{"SolidBodyOnTrigger", false, true, true, true},
                                           PairCase{"SolidBodyOnSolid", false, true, false, false},
                                           PairCase{"NoBodyOnEitherSide", true, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ----- leaving the world while overlapping -----

struct LeaveCase {
  const char* name;
  // A plain function pointer is enough because the lambdas below capture nothing; they reach the
  // parent through the piece's transform.
  void (*leave)(GameObject& piece);
  Lines needleAfter;  // what the needle hears on the steps after the piece left
  Lines pieceAfter;
};

class TriggerLeave : public PhysicsTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(TriggerLeave, EndsTheOverlapWithoutAStorm) {
  const LeaveCase& c = GetParam();
  // The parent exists so that one case can switch off the piece indirectly, by deactivating the
  // object above it.
  GameObject& parent = GameObject::Create("cookie");
  GameObject& piece = Box("piece", {0, 0, 0}, {1, 1, 1}, true);
  piece.GetTransform().SetParent(&parent.GetTransform());
  Record(piece);
  Needle({0, 0, 0});
  Step();
  // Drops the enter lines of the step that set up the overlap.
  log.clear();
  c.leave(piece);
  // Three steps and not one, so that an exit repeated on later steps would show up as extra lines.
  Step(3);
  EXPECT_EQ(LogOf("needle"), c.needleAfter);
  EXPECT_EQ(LogOf("piece"), c.pieceAfter) << "the side that left hears nothing";
  // No pair may stay on record after the piece has gone, or it could go on producing events.
  EXPECT_EQ(physics.OverlapCount(), 0);
}

// Deactivation and disabling give the needle one exit, while the piece hears nothing. Destroy
// differs: both sides get one more stay during the frame in which the piece still exists, and no
// exit follows.
INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerLeave,
    ::testing::Values(
        LeaveCase{"DeactivateObject", [](GameObject& p) { p.SetActive(false); }, {"needle exit piece"}, {}},
        LeaveCase{"DeactivateParent",
                  [](GameObject& p) { p.GetTransform().Parent()->GetGameObject().SetActive(false); },
                  {"needle exit piece"},
                  {}},
        LeaveCase{"DisableCollider",
                  [](GameObject& p) { p.GetComponent<Collider>()->SetEnabled(false); },
                  {"needle exit piece"},
                  {}},
        // Destruction waits for the end of the frame: the piece is still there for that frame's step.
        LeaveCase{"Destroy",
                  [](GameObject& p) { GameObject::Destroy(&p); },
                  {"needle stay piece"},
                  {"piece stay needle"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing moves in this test; switching the piece off ends the overlap, so its return counts as a
// new enter and not as a stay.
TEST_F(PhysicsTest, ReactivatedPieceIsEnteredAgain) {
  GameObject& piece = Box("piece", {0, 0, 0}, {1, 1, 1}, true);
  Needle({0, 0, 0});
  Step();
  piece.SetActive(false);
  Step();
  piece.SetActive(true);
  Step();
  EXPECT_EQ(LogOf("needle"), (Lines{"needle enter piece", "needle exit piece", "needle enter piece"}));
}

TEST_F(PhysicsTest, DeactivatedNeedleLeavesEveryPieceOnceAndHearsNothing) {
  // The centres lie at x = 0 to 0.4 and the needle sits at 0.2 with size 0.5, so all five overlap
  // it at once.
  for (int i = 0; i < 5; ++i) Record(Box("piece" + std::to_string(i), {i * 0.1f, 0, 0}, {0.2f, 1, 1}, true));
  GameObject& needle = Needle({0.2f, 0, 0}, 0.5f);
  Step();
  log.clear();
  needle.SetActive(false);
  Step(4);
  EXPECT_EQ(LogOf("needle"), Lines{});
  // Five lines after four steps means one exit per piece, with no repeats and nothing from the
  // needle.
  EXPECT_EQ(log.size(), 5u);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(LogOf("piece" + std::to_string(i)), Lines{"piece" + std::to_string(i) + " exit needle"});
}

TEST_F(PhysicsTest, TriggerChildOfABodyReportsToTheBodyObjectToo) {
  GameObject& carrier = GameObject::Create("carrier");
  // The body sits on the parent and the collider on the child. Neither the tip nor the piece has a
  // body of its own, so the pair is allowed through the carrier's body alone.
  carrier.AddComponent<Rigidbody>().SetKinematic(true);
  Record(carrier);
  GameObject& tip = Ball("tip", {0, 0, 0}, 0.25f, true);
  tip.GetTransform().SetParent(&carrier.GetTransform());
  Record(tip);
  Box("piece", {0, 0, 0}, {1, 1, 1}, true);
  Step();
  // The collider's own object hears the event first, then the object that holds the body. The
  // piece has no recorder, so it adds no line.
  EXPECT_EQ(log, (Lines{"tip enter piece", "carrier enter piece"}));
  EXPECT_EQ(tip.GetComponent<Collider>()->AttachedRigidbody(), carrier.GetComponent<Rigidbody>());
}

class Thrower : public Component {
 public:
  void OnTriggerEnter(Collider&) override { throw std::runtime_error("boom"); }
};

TEST_F(PhysicsTest, ThrowingHandlerIsLoggedAndOthersStillHear) {
  // The handler on the piece throws while the same overlap is being reported to both sides. The
  // exception must not escape the step or cost the needle its enter.
  Box("piece", {0, 0, 0}, {1, 1, 1}, true).AddComponent<Thrower>();
  Needle({0, 0, 0});
  Step();
  // The message names the callback, then the object and component, then the exception's own text.
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "Exception in OnTriggerEnter of piece/Thrower: boom"));
  EXPECT_EQ(LogOf("needle"), Lines{"needle enter piece"});
}

TEST_F(PhysicsTest, TagAndLayerComeFromTheObject) {
  GameObject& finish = Box("finish", {0, 0, 0}, {1, 1, 1}, true);
  finish.SetTag("Finish");
  finish.SetLayer(7);
  const Collider& c = *finish.GetComponent<Collider>();
  EXPECT_EQ(c.Tag(), "Finish");
  EXPECT_TRUE(c.CompareTag("Finish"));
  EXPECT_EQ(c.Layer(), 7);
  // The collider reference was taken before this change, so the new value shows that the layer is
  // read from the object and not from an earlier copy.
  finish.SetLayer(3);
  EXPECT_EQ(c.Layer(), 3);
}

}  // namespace
