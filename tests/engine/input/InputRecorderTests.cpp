#include "engine/input/InputRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc::engine;

// What each frame's input reads, so a replay can be compared frame by frame with the original.
class FrameLog : public Component {
 public:
  void Update() override {
    std::string s = std::to_string(Time::FrameCount()) + ":";
    if (Input::GetPointerDown()) s += "D";
    if (Input::GetPointer()) s += "H";
    if (Input::GetPointerUp()) s += "U";
    if (Input::GetKeyDown(Key::Escape)) s += "B";
    if (Input::GetKey(Key::Escape)) s += "b";
    for (const TextInput& t : Input::TextInputs()) s += "[" + t.text + "]";
    const glm::vec2 p = Input::PointerPosition();
    s += "@" + std::to_string(p.x) + "," + std::to_string(p.y);
    frames.push_back(s);
  }
  std::vector<std::string> frames;
};

struct RecorderTest : hc::testing::EngineTest {
  // The systems of one session on the current engine, in the game's order.
  void Start(const std::string* script) {
    if (script) engine().AddSystem<InputScript>().LoadText(*script, "replay");
    recorder = &engine().AddSystem<InputRecorder>((dataDir() / "s.txt").string());
    input = &engine().AddSystem<InputSystem>();
    log = &GameObject::Create("log").AddComponent<FrameLog>();
  }
  InputRecorder* recorder = nullptr;
  InputSystem* input = nullptr;
  FrameLog* log = nullptr;
};

std::string Join(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

TEST_F(RecorderTest, ASessionReplaysFrameForFrameAndRecordsTheSameScript) {
  Start(nullptr);
  Frames(3);
  input->Inject(InputEvent::Down({10.25f, 20.5f}));
  input->Inject(InputEvent::Up({10.25f, 20.5f}));  // same frame: the release shows a frame later
  Frames(2);
  input->Inject(InputEvent::Move({11.0f, 0.1f}));
  input->Inject(InputEvent::KeyPress(Key::Escape));
  input->Inject(InputEvent::TextCommit("ハチミツ"));
  input->Inject(InputEvent::Down({5.0f, 5.0f}, 1));  // a second finger is not played back
  Frames(4);
  input->Inject(InputEvent::KeyRelease(Key::Escape));
  Frames(2);
  recorder->Note("click ScreenWin/nextButton");
  std::vector<std::string> recorded = recorder->Lines();
  const std::vector<std::string> original = log->frames;
  EXPECT_EQ(recorded,
            (std::vector<std::string>{"frames 3", "down 10.25 20.5", "frames 1", "up 10.25 20.5", "frames 1",
                                      "move 11 0.1", "keydown Escape", "text ハチミツ", "frames 4",
                                      "keyup Escape", "frames 1", "click ScreenWin/nextButton"}));
  // The note is an action, not input: leave it and its wait out of the replay, which has no such
  // command here.
  recorded.resize(recorded.size() - 2);
  const std::string script = Join(recorded);
  Restart();
  Start(&script);
  Frames(static_cast<int>(original.size()));
  EXPECT_EQ(log->frames, original);
  EXPECT_EQ(recorder->Lines(), recorded);
}

}  // namespace
