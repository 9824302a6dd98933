/*
 * Checks how injected pointer, key and text events become the state a frame reads. Tests queue
 * events with Inject, let Frames run the engine, then read through the static Input calls, the
 * InputSystem instance, or both. Down and up flags last one frame, and a press and release queued
 * together are spread over two. Touch tests also cover the multi-touch switch, which filters what
 * is reported without forgetting the fingers behind it. The last tests need no InputSystem: idle
 * reads and key name lookup.
 */
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc::engine;

class InputTest : public hc::testing::EngineTest {
 protected:
  // AddSystem hands back a reference, which the tests keep using. The multi-touch table test calls
  // Restart, so it works through a reference of its own from there on.
  InputTest() : input(engine().AddSystem<InputSystem>()) {}
  InputSystem& input;
};

// One step of a pointer sequence: events injected, then one frame, then what the frame reads.
struct Step {
  std::vector<InputEvent> events;
  // down and up are edges, true in one frame only; held is the level and stays true between them.
  // In the frame of a release, held is already false.
  bool down, held, up;
};

struct Sequence {
  const char* name;
  std::vector<Step> steps;
};

const glm::vec2 kP{100, 200};

class PointerSequences : public InputTest, public ::testing::WithParamInterface<Sequence> {};

TEST_P(PointerSequences, EdgesPerFrame) {
  const Sequence& s = GetParam();
  int frame = 0;
  for (const Step& step : s.steps) {
    // All events of a step are queued before its frame runs, so their order inside the step
    // matters: Up then Down gives a different frame from Down then Up.
    for (const InputEvent& e : step.events) input.Inject(e);
    Frames(1);
    ++frame;
    EXPECT_EQ(Input::GetPointerDown(), step.down) << s.name << " frame " << frame;
    EXPECT_EQ(Input::GetPointer(), step.held) << s.name << " frame " << frame;
    EXPECT_EQ(Input::GetPointerUp(), step.up) << s.name << " frame " << frame;
  }
}

// A pointer shows at most one edge per frame, and what follows it waits. In "release then press in
// one frame", frame 2 gets Up and Down but reads only up; the press surfaces in frame 3 as down
// and held. A Down on a held pointer adds no edge, and neither does an Up on an idle one.
INSTANTIATE_TEST_SUITE_P(
    Pointer, PointerSequences,
    ::testing::Values(Sequence{"press hold release",
                               {{{InputEvent::Down(kP)}, true, true, false},
                                {{}, false, true, false},
                                {{InputEvent::Up(kP)}, false, false, true},
                                {{}, false, false, false}}},
                      Sequence{"release with no press",
                               {{{InputEvent::Up(kP)}, false, false, false}, {{}, false, false, false}}},
                      Sequence{"click inside one frame is seen over two",
                               {{{InputEvent::Down(kP), InputEvent::Up(kP)}, true, true, false},
                                {{}, false, false, true},
                                {{}, false, false, false}}},
                      Sequence{"release then press in one frame",
                               {{{InputEvent::Down(kP)}, true, true, false},
                                {{InputEvent::Up(kP), InputEvent::Down(kP)}, false, false, true},
                                {{}, true, true, false}}},
                      Sequence{"double press is one press",
                               {{{InputEvent::Down(kP), InputEvent::Down(kP)}, true, true, false},
                                {{InputEvent::Down(kP)}, false, true, false}}},
                      Sequence{"extra finger does not drive the primary pointer",
                               {{{InputEvent::Down(kP, 1)}, false, false, false},
                                {{InputEvent::Up(kP, 1)}, false, false, false}}}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in parameter names, so "press hold
      // release" becomes "press_hold_release". Names must also stay unique after this replacement.
      std::string n = info.param.name;
      // The cast below matters because isalnum is undefined for negative values, which a plain
      // char can hold.
      for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

TEST_F(InputTest, PositionFollowsMovesAndTheReleasePoint) {
  input.Inject(InputEvent::Down({10, 20}));
  Frames(1);
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(10, 20));
  input.Inject(InputEvent::Move({30, 40}));
  // Moves within a frame collapse to the last one, so (30, 40) is never seen.
  input.Inject(InputEvent::Move({50, 60}));
  Frames(1);
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(50, 60));
  // The release ends what this frame takes in, so code reacting to the up edge reads the point
  // where the finger lifted, (70, 80), and not the later move.
  input.Inject(InputEvent::Up({70, 80}));
  input.Inject(InputEvent::Move({90, 100}));  // after the release: next frame
  Frames(1);
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(70, 80));
  Frames(1);
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(90, 100));
}

TEST_F(InputTest, TouchCountAndTheMultiTouchSwitch) {
  input.Inject(InputEvent::Down({1, 1}));
  input.Inject(InputEvent::Down({2, 2}, 1));
  input.Inject(InputEvent::Down({3, 3}, 2));
  Frames(1);
  EXPECT_EQ(Input::TouchCount(), 3);
  EXPECT_EQ(input.Touches().size(), 3u);
  EXPECT_EQ(input.Touches()[1].phase, Touch::Phase::Began);
  // The switch acts on the current touches at once, with no frame in between: three fingers read
  // as one. The other two are only hidden, as the count of 3 after switching back on shows.
  Input::SetMultiTouchEnabled(false);
  EXPECT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(input.Touches().size(), 1u);
  Input::SetMultiTouchEnabled(true);
  input.Inject(InputEvent::Up({2, 2}, 1));
  Frames(1);
  EXPECT_EQ(Input::TouchCount(), 3) << "a finger lifted this frame still counts this frame";
  EXPECT_EQ(input.Touches()[1].phase, Touch::Phase::Ended);
  // The ended touch leaves the list a frame after it lifted and the rest close up. Index 1 is now
  // the finger with id 2, which neither moved nor lifted, hence Stationary.
  Frames(1);
  EXPECT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(input.Touches()[1].phase, Touch::Phase::Stationary);
}

// With multi-touch off only the first finger is a touch, even once it has lifted and a finger that
// joined it is still down; with it on, every finger is.
TEST_F(InputTest, MultiTouchOffReportsOnlyTheFirstFinger) {
  const struct {
    const char* name;
    bool multiTouch;
    std::vector<int> held;      // pointers down before the frame that is read
    std::vector<int> reported;  // touch ids that frame reports
  } cases[] = {
      {"on, three fingers", true, {0, 1, 2}, {0, 1, 2}},
      {"off, three fingers", false, {0, 1, 2}, {0}},
      {"on, only fingers that joined are down", true, {1, 2}, {1, 2}},
      {"off, only fingers that joined are down", false, {1, 2}, {}},
      {"off, the mouse alone", false, {0}, {0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a new engine, so fingers held in one case cannot leak into the next.
    Restart();
    auto& fresh = engine().AddSystem<InputSystem>();
    fresh.SetMultiTouchEnabled(c.multiTouch);
    for (int id : c.held) fresh.Inject(InputEvent::Down({10.0f * id, 5}, id));
    // The first frame takes in the presses; the second has no new events, so the touches read are
    // fingers that are simply held.
    Frames(2);
    std::vector<int> ids;
    for (const Touch& t : fresh.Touches()) ids.push_back(t.id);
    EXPECT_EQ(ids, c.reported);
    // The instance and the static call must agree on the count, which also shows that the static
    // side reaches the system added after the restart.
    EXPECT_EQ(fresh.TouchCount(), static_cast<int>(c.reported.size()));
    EXPECT_EQ(Input::TouchCount(), static_cast<int>(c.reported.size()));
  }
}

// A finger that lands while multi-touch is off is still tracked with its position. Switching on
// reveals it without another event or frame.
TEST_F(InputTest, FingersThatJoinWhileMultiTouchIsOffAppearWhenItIsSwitchedOn) {
  input.SetMultiTouchEnabled(false);
  input.Inject(InputEvent::Down({1, 1}));
  input.Inject(InputEvent::Down({2, 2}, 1));
  Frames(1);
  EXPECT_EQ(input.TouchCount(), 1);
  Input::SetMultiTouchEnabled(true);
  EXPECT_TRUE(Input::MultiTouchEnabled());
  ASSERT_EQ(input.Touches().size(), 2u);
  EXPECT_EQ(input.Touches()[1].position, glm::vec2(2, 2));
}

TEST_F(InputTest, OutOfRangePointersAreIgnored) {
  // The two ids lie just outside the range at either end: -1, and kMaxPointers itself, which is
  // one past the last valid id.
  input.Inject(InputEvent::Down({1, 1}, -1));
  input.Inject(InputEvent::Down({1, 1}, InputSystem::kMaxPointers));
  Frames(1);
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, KeysHaveTheSameEdgesAndEscapeIsBack) {
  input.Inject(InputEvent::KeyPress(Key::Escape));
  // Keys spread a quick tap like pointers do: press and release arrive together, the first frame
  // reads down and held, and the second reads up.
  input.Inject(InputEvent::KeyRelease(Key::Escape));
  Frames(1);
  EXPECT_TRUE(Input::BackKeyDown());
  EXPECT_TRUE(Input::GetKey(Key::Escape));
  EXPECT_FALSE(Input::GetKeyUp(Key::Escape));
  Frames(1);
  EXPECT_FALSE(Input::BackKeyDown());
  EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
  // A release without a press gives no up edge, and Key::Unknown never counts as held, so unmapped
  // keys cannot look pressed.
  input.Inject(InputEvent::KeyRelease(Key::Return));  // never pressed
  input.Inject(InputEvent::KeyPress(Key::Unknown));
  Frames(1);
  EXPECT_FALSE(Input::GetKeyUp(Key::Return));
  EXPECT_FALSE(Input::GetKey(Key::Unknown));
}

// Composition and committed text share one list in arrival order, told apart by the editing flag.
// The list lasts one frame, so a field that skips a frame misses its text.
TEST_F(InputTest, TextArrivesInOrderForOneFrame) {
  input.Inject(InputEvent::TextCompose("ni"));
  input.Inject(InputEvent::TextCommit("你"));
  input.Inject(InputEvent::TextCommit("ab"));
  Frames(1);
  ASSERT_EQ(Input::TextInputs().size(), 3u);
  EXPECT_TRUE(Input::TextInputs()[0].editing);
  EXPECT_EQ(Input::TextInputs()[1].text, "你");
  EXPECT_EQ(Input::TextInputs()[2].text, "ab");
  Frames(1);
  EXPECT_TRUE(Input::TextInputs().empty());
}

// With an engine but no InputSystem, the static calls return idle values, so callers need no check
// of their own.
TEST(InputWithoutSystem, ReadsAsIdle) {
  hc::engine::Engine engine;
  EXPECT_FALSE(Input::GetPointer());
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_TRUE(Input::TextInputs().empty());
}

TEST(KeyNames, RoundTripAndUnknowns) {
  // Walks the enum from Escape up to, but not including, Count. A key added in that range without
  // a name that maps back to it fails here.
  for (int k = static_cast<int>(Key::Escape); k < static_cast<int>(Key::Count); ++k)
    EXPECT_EQ(KeyFromName(KeyName(static_cast<Key>(k))), static_cast<Key>(k)) << KeyName(static_cast<Key>(k));
  // Lookup accepts lower case here, and "Enter" is a second name for Return.
  EXPECT_EQ(KeyFromName("escape"), Key::Escape);
  EXPECT_EQ(KeyFromName("Enter"), Key::Return);
  // Near misses must not match on a prefix: "Esc" is cut short, "F1x" has a trailing character,
  // and "F0" and "F13" have numbers with no key.
  for (const char* bad : {"", "F13", "F0", "Esc", "AA", "F1x"})
    EXPECT_EQ(KeyFromName(bad), Key::Unknown) << bad;
}

}  // namespace
