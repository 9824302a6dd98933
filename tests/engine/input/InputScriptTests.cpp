#include <algorithm>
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
  ~ScriptTest() override { InputScript::UnregisterCommand("click"); }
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
  Time::SetTimeScale(0.0f);
  script.LoadText("wait 0.5\nkey Escape\n");
  Frames(30);
  EXPECT_EQ(std::count(tape.frames.begin(), tape.frames.end(), "B"), 0);
  Frames(1);
  EXPECT_EQ(tape.frames.back(), "B");
}

TEST_F(ScriptTest, DragMovesEveryFrameAndReleasesAtTheEnd) {
  script.LoadText("drag 0 0 100 50 0.5\n");
  Frames(32);
  EXPECT_EQ(tape.frames[0], "DH");
  EXPECT_EQ(tape.positions[0], glm::vec2(0, 0));
  EXPECT_NEAR(tape.positions[15].x, 50.0f, 1e-3f);
  EXPECT_NEAR(tape.positions[15].y, 25.0f, 1e-3f);
  EXPECT_EQ(tape.frames[29], "H");
  EXPECT_EQ(tape.frames[30], "U");
  EXPECT_EQ(tape.positions[30], glm::vec2(100, 50));
}

TEST_F(ScriptTest, TextKeepsTheWholeLine) {
  script.LoadText("text Hello, #1 world\n");
  Frames(1);
  EXPECT_EQ(tape.frames[0], "[Hello, #1 world]");
}

TEST_F(ScriptTest, BadLinesAreLoggedWithTheirNumberAndSkipped) {
  script.LoadText(
      "jump 1\nwait -1\nframes 1.5\ndown 1\nkey Nope\ndrag 1 2 3\ntext\nup 1\nwait nan\ndown 3 4\n", "t.txt");
  Frames(1);
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "t.txt:1: unknown command 'jump'; line skipped"));
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "t.txt:2: wait needs SECONDS >= 0; line skipped"));
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "t.txt:3: frames needs a whole N >= 0; line skipped"));
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "t.txt:4: down needs X Y; line skipped"));
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "t.txt:5: key needs a known key name; line skipped"));
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "t.txt:6: drag needs X1 Y1 X2 Y2 SECONDS; line skipped"));
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "t.txt:7: text needs something to type; line skipped"));
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "t.txt:8: up takes no argument or X Y; line skipped"));
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "t.txt:9: wait needs SECONDS >= 0; line skipped"));
  EXPECT_EQ(tape.frames[0], "DH") << "the good line after the bad ones still runs";
  EXPECT_EQ(logs.Entries().size(), 9u);
}

TEST_F(ScriptTest, RegisteredCommandsGetTheirArguments) {
  std::vector<std::string> clicked;
  InputScript::RegisterCommand("click", [&](const std::vector<std::string>& args) {
    if (args.size() != 1) return false;
    clicked.push_back(args[0]);
    return true;
  });
  script.LoadText("click PlayButton\nclick\nclick a b\n");
  Frames(1);
  EXPECT_EQ(clicked, std::vector<std::string>{"PlayButton"});
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "script:2: bad argument for 'click'; line skipped"));
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "script:3: bad argument for 'click'; line skipped"));
}

TEST_F(ScriptTest, BuiltInsCannotBeReplaced) {
  InputScript::RegisterCommand("quit", [](const std::vector<std::string>&) { return true; });
  EXPECT_TRUE(
      logs.Contains(LogLevel::Error, "InputScript: 'quit' is a built-in command and cannot be replaced"));
  script.LoadText("quit\n");
  Frames(1);
  EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(ScriptTest, MissingFileIsLogged) {
  EXPECT_FALSE(script.LoadFile((dataDir() / "none.txt").string()));
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(logs.Entries().size(), 1u);
}

TEST_F(ScriptTest, LoadsAFile) {
  const auto path = dataDir() / "s.txt";
  ASSERT_TRUE(FileSystem::WriteFileAtomic(path, "key Escape\r\n"));
  ASSERT_TRUE(script.LoadFile(path.string()));
  Frames(1);
  EXPECT_EQ(tape.frames[0], "B");
}

}  // namespace
