/*
 * Runs input scripts through the engine and compares what a component reads from Input in each
 * frame with what the script asked for. Commands that need no wait run one after another within a
 * frame; frames, wait, drag and waiting registered commands spread over several. A line that
 * cannot run stops the script, logs an error naming the source and line, and asks the application
 * to quit. Later tests cover loading from files and the registry through which other code adds
 * commands.
 */
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc::engine;

// Writes down, once per frame, what the frame's input reads.
class Tape : public Component {
 public:
  // The letters are added in a fixed order, so a press reads "DH": it is down and held in the same
  // frame. A frame without input gives an empty string, which keeps index n in both lists equal to
  // the nth recorded frame.
  void Update() override {
    std::string s;
    if (Input::GetPointerDown()) s += "D";
    if (Input::GetPointer()) s += "H";
    if (Input::GetPointerUp()) s += "U";
    if (Input::BackKeyDown()) s += "B";
    for (const TextInput& t : Input::TextInputs()) s += "[" + t.text + "]";
    frames.push_back(s);
    positions.push_back(Input::PointerPosition());
  }
  std::vector<std::string> frames;
  std::vector<glm::vec2> positions;
};

class ScriptTest : public hc::testing::EngineTest {
 protected:
  ScriptTest()
      : script(engine().AddSystem<InputScript>()),
        input(engine().AddSystem<InputSystem>()),
        tape(GameObject::Create("tape").AddComponent<Tape>()) {}
  // Registered commands are static and outlive the engine, while the tests' callbacks refer to
  // local variables. Leaving one registered would let a later script call into variables that are
  // gone.
  ~ScriptTest() override {
    InputScript::UnregisterCommand("click");
    InputScript::UnregisterCommand("await");
  }
  // Members are initialised in the order declared here, so the script system is added ahead of the
  // input system, and a line's input is read by the tape in the frame the line ran.
  InputScript& script;
  InputSystem& input;
  Tape& tape;
};

TEST_F(ScriptTest, PointerCommandsAndFrames) {
  script.LoadText(
      "# a tap, then a hold\n"
      "down 10 20\n"
      "up\n"
      "frames 2\n"
      "down 5 5   # comment after a command\n"
      "frames 1\n"
      "move 7 8\n"
      "frames 1\n"
      "up 9 9\n");
  // Frame 0 runs the tap up to "frames 2", frame 1 shows the release, frame 2 presses at 5 5,
  // frame 3 moves, frame 4 releases at 9 9 and frame 5 is idle.
  Frames(6);
  // "frames N" resumes on the Nth frame after; the quick tap's release shows on the next frame.
  EXPECT_EQ(tape.frames, (std::vector<std::string>{"DH", "U", "DH", "H", "U", ""}));
  EXPECT_EQ(tape.positions[1], glm::vec2(10, 20));
  EXPECT_EQ(tape.positions[2], glm::vec2(5, 5));
  EXPECT_EQ(tape.positions[3], glm::vec2(7, 8));
  EXPECT_EQ(tape.positions[4], glm::vec2(9, 9));
  EXPECT_TRUE(script.Finished());
  EXPECT_TRUE(logs.Entries().empty());
}

TEST_F(ScriptTest, WaitIsRealSeconds) {
  // With the game clock stopped, only a wait measured in real time can end.
  Time::SetTimeScale(0.0f);
  script.LoadText("wait 0.5\nkey Escape\n");
  // A test frame lasts 1/60 s and the wait begins in the first one, so half a second is over 30
  // frames later, in the 31st.
  Frames(30);
  EXPECT_EQ(std::count(tape.frames.begin(), tape.frames.end(), "B"), 0);
  Frames(1);
  EXPECT_EQ(std::count(tape.frames.begin(), tape.frames.end(), "B"), 1);
}

TEST_F(ScriptTest, DragMovesEveryFrameAndReleasesAtTheEnd) {
  script.LoadText("drag 0 0 100 50 0.5\n");
  Frames(32);
  EXPECT_EQ(tape.frames[0], "DH");
  EXPECT_EQ(tape.positions[0], glm::vec2(0, 0));
  // Frame 15 is 15/60 = 0.25 s into a drag of 0.5 s, so the pointer is halfway, at 50 25.
  EXPECT_NEAR(tape.positions[15].x, 50.0f, 1e-3f);
  EXPECT_NEAR(tape.positions[15].y, 25.0f, 1e-3f);
  EXPECT_EQ(tape.frames[29], "H");
  EXPECT_EQ(tape.frames[30], "U");
  // The release lands on the end point exactly, with no rounding left over from the steps.
  EXPECT_EQ(tape.positions[30], glm::vec2(100, 50));
}

TEST_F(ScriptTest, TextKeepsTheWholeLine) {
  // For other commands '#' starts a comment; text takes the rest of the line as it stands.
  script.LoadText("text Hello, #1 world\n");
  Frames(1);
  EXPECT_EQ(tape.frames[0], "[Hello, #1 world]");
}

// A script is an acceptance test: a line it cannot run stops it, with the line named, and asks the
// run to end, so the runner can exit non-zero instead of carrying on as if the step had happened.
struct ScriptFailure : hc::testing::EngineTest {};

TEST_F(ScriptFailure, ABadLineIsNamedStopsTheScriptAndEndsTheRun) {
  const struct {
    const char* line;
    // The reason alone; the source name and line number are put in front of it further down.
    const char* why;
  } cases[] = {
      {"jump 1", "unknown command 'jump'"},
      {"wait -1", "wait needs SECONDS from 0 to 86400"},
      {"wait nan", "wait needs SECONDS from 0 to 86400"},
      {"wait 1e300", "wait needs SECONDS from 0 to 86400"},  // regression: waited for ever
      {"wait 86401", "wait needs SECONDS from 0 to 86400"},
      {"frames 1.5", "frames needs a whole N from 0 to 1000000000"},
      {"frames -1", "frames needs a whole N from 0 to 1000000000"},
      {"frames 1e300", "frames needs a whole N from 0 to 1000000000"},  // regression: cast to an integer
      {"frames 1000000001", "frames needs a whole N from 0 to 1000000000"},
      {"down 1", "down needs X Y"},
      {"down 1e300 5", "down needs X Y"},  // regression: cast to a float
      {"move 5 -1e39", "move needs X Y"},
      {"key Nope", "key needs a known key name"},
      {"drag 1 2 3", "drag needs X1 Y1 X2 Y2 SECONDS"},
      {"drag 1 2 3 4 1e300", "drag needs X1 Y1 X2 Y2 SECONDS"},
      {"drag 1e300 2 3 4 1", "drag needs X1 Y1 X2 Y2 SECONDS"},
      {"text", "text needs something to type"},
      {"up 1", "up takes no argument or X Y"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // Each case gets a restarted engine, so the systems and the tape are added again and frames[0]
    // is this case's own first frame.
    Restart();
    auto& script = engine().AddSystem<InputScript>();
    engine().AddSystem<InputSystem>();
    auto& tape = GameObject::Create("tape").AddComponent<Tape>();
    // The bad line is the third because the comment line counts too, which is why the failure says
    // "t.txt:3:".
    script.LoadText(std::string("# first\nkey Escape\n") + c.line + "\ndown 3 4\n", "t.txt");
    Frames(2);
    const std::string failure = std::string("t.txt:3: ") + c.why;
    EXPECT_TRUE(script.Failed());
    EXPECT_EQ(script.Failure(), failure);
    EXPECT_TRUE(script.Finished());
    EXPECT_TRUE(Application::IsQuitRequested());
    // An assertion that stops the test, since the next lines index the first entry.
    ASSERT_EQ(logs.Entries().size(), 1u);
    EXPECT_EQ(logs.Entries()[0].level, LogLevel::Error);
    EXPECT_EQ(logs.Entries()[0].text, failure + "; the script stops");
    EXPECT_EQ(tape.frames[0], "B") << "the lines before the bad one ran";
    EXPECT_EQ(std::count(tape.frames.begin(), tape.frames.end(), "DH"), 0) << "the line after it did not";
    // Emptied so that the next case can again expect exactly one entry.
    logs.Clear();
  }
}

// Regression: a script saved with a UTF-8 byte-order mark lost its first line as an unknown command.
TEST_F(ScriptTest, AByteOrderMarkIsNotPartOfTheFirstLine) {
  // A hex escape takes in all hex digits that follow. The 'k' ends this one; a script beginning
  // with a letter from a to f would need the string split there.
  script.LoadText("\xEF\xBB\xBFkey Escape\n", "bom.txt");
  Frames(1);
  EXPECT_FALSE(script.Failed()) << script.Failure();
  EXPECT_EQ(tape.frames[0], "B");
}

TEST_F(ScriptTest, TheLargestWaitsAreTaken) {
  // The upper limits themselves are allowed; the table of bad lines refuses 86401 and 1000000001,
  // one above each.
  script.LoadText("wait 86400\n");
  Frames(1);
  EXPECT_FALSE(script.Failed()) << script.Failure();
  EXPECT_FALSE(script.Finished());
  script.LoadText("frames 1000000000\n");
  Frames(1);
  EXPECT_FALSE(script.Failed()) << script.Failure();
  EXPECT_FALSE(script.Finished());
}

TEST_F(ScriptTest, RegisteredCommandsGetTheirArguments) {
  std::vector<std::string> clicked;
  // Returning false tells the script that the arguments were wrong; the script itself builds the
  // message with the line and command name.
  InputScript::RegisterCommand("click", [&](const std::vector<std::string>& args) {
    if (args.size() != 1) return false;
    clicked.push_back(args[0]);
    return true;
  });
  script.LoadText("click PlayButton\nclick Next\n");
  Frames(1);
  EXPECT_EQ(clicked, (std::vector<std::string>{"PlayButton", "Next"}));
  EXPECT_FALSE(script.Failed());
  for (const char* bad : {"click", "click a b"}) {
    // The failing script before this one asked the application to quit, so the request is taken
    // back for the next.
    engine().App().quitRequested = false;
    script.LoadText(std::string("click Before\n") + bad + "\nclick After\n");
    Frames(1);
    // "script" is the name reported when LoadText is given none.
    EXPECT_EQ(script.Failure(), std::string("script:2: bad argument for 'click'")) << bad;
    // "click a b" reaches the callback but is turned down before anything is stored, and "click
    // After" is not run, so "Before" stays last.
    EXPECT_EQ(clicked.back(), "Before") << bad;
  }
}

TEST_F(ScriptTest, ACommandThatThrowsFailsTheScript) {
  InputScript::RegisterCommand(
      "click", [](const std::vector<std::string>&) -> bool { throw std::runtime_error("no such screen"); });
  script.LoadText("click X\n");
  Frames(1);
  // The exception does not leave the frame loop; its text becomes the reason for the failed line.
  EXPECT_EQ(script.Failure(), "script:1: 'click' failed: no such screen");
}

TEST_F(ScriptTest, BuiltInsCannotBeReplaced) {
  // This replacement would do nothing, so the quit request below can only come from the built-in
  // command.
  InputScript::RegisterCommand("quit", [](const std::vector<std::string>&) { return true; });
  EXPECT_TRUE(
      logs.Contains(LogLevel::Error, "InputScript: 'quit' is a built-in command and cannot be replaced"));
  script.LoadText("quit\n");
  Frames(1);
  EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(ScriptTest, MissingFileIsLogged) {
  // A file that cannot be loaded leaves the script both finished and failed, so code that polls
  // either one sees the end.
  EXPECT_FALSE(script.LoadFile((dataDir() / "none.txt").string()));
  EXPECT_TRUE(script.Finished());
  EXPECT_TRUE(script.Failed());
  EXPECT_EQ(logs.Entries().size(), 1u);
  Frames(1);
  EXPECT_TRUE(Application::IsQuitRequested()) << "a run meant to be driven does not go on undriven";
}

// Regression: --script /dev/zero read without end, and a pipe blocked start-up.
TEST_F(ScriptTest, ScriptsThatAreNotSmallRegularFilesAreRefusedUnread) {
  const auto pipe = dataDir() / "pipe";
  // A plain open of a pipe for reading blocks until something opens it for writing, and nothing
  // does here. The test would hang if LoadFile opened the pipe that way before checking what it
  // is.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  const auto big = dataDir() / "big.txt";
  std::ofstream(big) << "frames 1\n";
  // Stretches the file to one byte over the limit without having to write that much text.
  std::filesystem::resize_file(big, InputScript::kMaxFileBytes + 1);
  for (const std::string& path : {std::string("/dev/zero"), pipe.string(), big.string()}) {
    logs.Clear();
    EXPECT_FALSE(script.LoadFile(path)) << path;
    EXPECT_TRUE(script.Failed()) << path;
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "InputScript: cannot read the script '" + path + "'")) << path;
    EXPECT_EQ(logs.Entries().size(), 2u) << "the reason, then what it means for the run";
  }
}

TEST_F(ScriptTest, LoadsAFile) {
  const auto path = dataDir() / "s.txt";
  // Windows line ends must be stripped, or the key name would read as "Escape" plus a carriage
  // return and be unknown.
  ASSERT_TRUE(FileSystem::WriteFileAtomic(path, "key Escape\r\n"));
  ASSERT_TRUE(script.LoadFile(path.string()));
  Frames(1);
  EXPECT_EQ(tape.frames[0], "B");
}

TEST_F(ScriptTest, CheckedCommandsFailWithTheirOwnReason) {
  // A checked command returns an Outcome in place of a bool, so its own words replace "bad
  // argument"; the script still adds the source and line.
  InputScript::RegisterCheckedCommand("click", [](const std::vector<std::string>& args) {
    return args.empty() ? InputScript::Outcome::Fail("click what?") : InputScript::Outcome::Done();
  });
  script.LoadText("click A\nclick\n");
  Frames(1);
  EXPECT_EQ(script.Failure(), "script:2: click what?");
}

// A waiting command holds the lines after it until its condition holds, or fails its own line
// once its real seconds are over.
TEST_F(ScriptTest, WaitingCommandsHoldTheScriptOrTimeOut) {
  bool ready = false;
  InputScript::RegisterCheckedCommand("await", [&](const std::vector<std::string>&) {
    // The condition is asked again while the script waits, and it sees the test's variable by
    // reference, so the test can end the wait from outside. The limit is 1 real second, after
    // which the given text becomes the failure.
    return InputScript::Outcome::WaitFor([&] { return ready; }, 1.0, "await: never ready");
  });
  script.LoadText("await\nkey Escape\n");
  // 30 frames are half a second, inside the limit, so the script must be neither finished nor past
  // the waiting line.
  Frames(30);
  EXPECT_FALSE(script.Finished());
  EXPECT_TRUE(std::none_of(tape.frames.begin(), tape.frames.end(), [](auto& f) { return f == "B"; }));
  ready = true;
  Frames(2);
  EXPECT_TRUE(script.Finished());
  EXPECT_FALSE(script.Failed());
  EXPECT_EQ(std::count(tape.frames.begin(), tape.frames.end(), "B"), 1);

  ready = false;
  script.LoadText("frames 1\n\nawait\nkey Escape\n");
  // The wait begins one frame in and so runs out at about 1.02 s: 0.9 s is still before that, and
  // the further 0.2 s goes past it.
  Seconds(0.9);
  EXPECT_FALSE(script.Failed());
  Seconds(0.2);
  EXPECT_EQ(script.Failure(), "script:3: await: never ready");
  EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(ScriptTest, ARegisteredCommandCanBeTakenOverAndHandedOn) {
  std::vector<std::string> seen;
  InputScript::RegisterCommand("click", [&](const std::vector<std::string>& args) {
    seen.push_back(args.empty() ? "" : args[0]);
    return !args.empty();
  });
  // Hands back the current command as a callable, so a replacement can keep it and pass arguments
  // on. It returns an Outcome even though the command was registered with a bool result, and false
  // becomes the "bad argument" failure.
  auto previous = InputScript::RegisteredCommand("click");
  ASSERT_TRUE(previous);
  EXPECT_TRUE(previous({"A"}).failure.empty());
  EXPECT_EQ(previous({}).failure, "bad argument for 'click'");
  EXPECT_FALSE(InputScript::RegisteredCommand("nothing"));
  // The empty string comes from the call without arguments: the callback ran and recorded it
  // before refusing.
  EXPECT_EQ(seen, (std::vector<std::string>{"A", ""}));
}

}  // namespace
