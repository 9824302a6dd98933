/*
 * Drives the quit popup with text scripts and checks both ways a script can end: all lines carried
 * out, or stopped on a bad one. The fixture registers the screen commands, loads a script and
 * steps frames until it finishes or time runs out; the tests then read the script's result and the
 * state of the popup. Bad lines sit in a table that one parameterised test goes through, a row
 * giving an optional setup step, the script and the exact message expected.
 */
#include <functional>
#include <string>

#include "engine/input/InputScript.h"
#include "engine/ui/Image.h"
#include "game/ui/screens/ScreenScript.h"
#include "tests/game/ui/screens/ScreensFixture.h"

namespace hc::ui::testing {
namespace {

class ScreenScriptTest : public ScreensTest {
 protected:
  // The quit popup's template is listed here, so a test has to call Start before it uses the
  // popup.
  ScreenScriptTest() : script(engine::Engine::Current().AddSystem<engine::InputScript>()) {
    ScreenScript::Register();
    QuitPrefab();
  }
  ~ScreenScriptTest() override { ScreenScript::Unregister(); }
  // Runs the script until it ends or `seconds` pass.
  void Run(const std::string& text, double seconds = 3.0) {
    script.LoadText(text);
    // Counts in frames of 1/60 s, so the default 3 s allows about 180 of them. Running out of time
    // raises no error here; the caller has to notice it from the script's state or its effects.
    for (double t = 0; t < seconds && !script.Finished(); t += 1.0 / 60.0) Frames(1);
  }
  engine::InputScript& script;
};

TEST_F(ScreenScriptTest, WaitsForTheScreenAndPressesItsButtons) {
  Start();
  // The click names the popup's field, noButton, not the object, which is called No.
  Run("key Escape\nwait-screen ScreenMessageExit 2\nclick ScreenMessageExit/noButton\n");
  EXPECT_FALSE(script.Failed()) << script.Failure();
  EXPECT_TRUE(script.Finished());
  EXPECT_FALSE(Get<ScreenMessageExit>().IsShowed());
  // The first script left the popup closed, so the same Escape opens it a second time.
  Run("key Escape\nwait-screen ScreenMessageExit 2\nclick ScreenMessageExit/yesButton\n");
  EXPECT_FALSE(script.Failed()) << script.Failure();
  EXPECT_TRUE(engine::Application::IsQuitRequested());
}

// wait-screen holds the script until the appear effect is over, so the click after it lands.
TEST_F(ScreenScriptTest, WaitScreenWaitsForTheAppearToEnd) {
  Start();
  controller->ShowScreen<ScreenMessageExit>();
  // Loaded without Run, because the script has to be looked at while it is still waiting.
  script.LoadText("wait-screen ScreenMessageExit 2\n");
  Frames(2);
  EXPECT_FALSE(script.Finished());
  Seconds(0.3);
  EXPECT_TRUE(script.Finished());
  EXPECT_FALSE(script.Failed());
}

TEST_F(ScreenScriptTest, ClickWithoutASlashStillClicksAnObjectByName) {
  Start();
  int clicks = 0;
  // The button hangs directly on the canvas and belongs to no screen, so it can be found only by
  // its object name.
  engine::Button& b = engine::UiFactory::CreateButton("Loose", canvas->GetTransform(), nullptr, "");
  b.onClick.AddListener([&] { ++clicks; });
  Run("click Loose\nframes 2\n");
  EXPECT_FALSE(script.Failed()) << script.Failure();
  EXPECT_EQ(clicks, 1);
}

// setUp runs after the first frame and may be null. The failure text is compared whole, so a
// change of wording in a message breaks its row.
struct BadLine {
  const char* name;
  std::function<void(ScreenScriptTest&)> setUp;
  const char* script;
  const char* failure;
};

// A free function can't reach the fixture's protected controller, so it goes through the current
// one. The 0.3 s take the popup past its appear effect, so that a row fails for its own reason.
void ShowQuit(ScreenScriptTest&) {
  GUIController::Current()->ShowScreen<ScreenMessageExit>();
  engine::Engine::Current().RunFor(0.3);
}
// Dereferences without a check, so it may be called only when the scene holds a quit popup.
ScreenMessageExit& Quit() {
  return *GUIController::Current()->FoundScreen<ScreenMessageExit>();
}

// NotShown begins with a good line, which makes its click the second one: the expected script:2
// proves that lines count from 1.
const BadLine kBadLines[] = {
    {"NotShown", nullptr, "frames 1\nclick ScreenMessageExit/yesButton\n",
     "script:2: click ScreenMessageExit/yesButton: ScreenMessageExit is not shown"},
    {"NoSuchScreen", nullptr, "click ScreenNope/yesButton\n",
     "script:1: click ScreenNope/yesButton: no screen ScreenNope in this scene"},
    {"NoSuchButton", ShowQuit, "click ScreenMessageExit/maybeButton\n",
     "script:1: click ScreenMessageExit/maybeButton: ScreenMessageExit has no button 'maybeButton' (it has: "
     "closeButton, yesButton, noButton)"},
    {"NotInteractable", [](ScreenScriptTest& t) { ShowQuit(t), Quit().yesButton->SetInteractable(false); },
     "click ScreenMessageExit/yesButton\n",
     "script:1: click ScreenMessageExit/yesButton: the button is not interactable"},
    {"Hidden", [](ScreenScriptTest& t) { ShowQuit(t), Quit().closeButton->GetGameObject().SetActive(false); },
     "click ScreenMessageExit/closeButton\n",
     "script:1: click ScreenMessageExit/closeButton: the button is hidden"},
    {"Covered",
     [](ScreenScriptTest& t) {
       // The stretched image lies on a canvas of its own above the popup, so the button is visible
       // and interactable but the pointer meets Curtain first.
       ShowQuit(t);
       engine::GameObject& cover = engine::UiFactory::CreateCanvas("Cover", 50);
       engine::UiFactory::Rect(engine::UiFactory::CreateImage("Curtain", cover.GetTransform(), nullptr))
           .Stretch();
     },
     "click ScreenMessageExit/noButton\n",
     "script:1: click ScreenMessageExit/noButton: the button was not clicked (covered by Curtain)"},
    {"Slashes", nullptr, "click /noButton\n", "script:1: click needs ScreenName/buttonField"},
    {"WaitInVain", nullptr, "wait-screen ScreenMessageExit 1\n",
     "script:1: wait-screen ScreenMessageExit: the screen was not shown within 1 s"},
    {"WaitWithoutSeconds", nullptr, "wait-screen ScreenMessageExit\n",
     "script:1: wait-screen needs ScreenName SECONDS"},
    {"WaitNegative", nullptr, "wait-screen ScreenMessageExit -1\n",
     "script:1: wait-screen needs SECONDS from 0 to 86400"},
};

// GoogleTest builds a new fixture for each row, so a button hidden or disabled by one setUp can't
// affect the next row.
class ScreenScriptBadLineTest : public ScreenScriptTest, public ::testing::WithParamInterface<BadLine> {};

// A line that can't do what it says stops the script and ends the run, naming the line.
TEST_P(ScreenScriptBadLineTest, FailsNamingTheLine) {
  Start();
  if (GetParam().setUp) GetParam().setUp(*this);
  // The default 3 s leave room for WaitInVain, which fails only after its 1 s of waiting.
  Run(GetParam().script);
  EXPECT_TRUE(script.Failed());
  EXPECT_EQ(script.Failure(), GetParam().failure);
  EXPECT_TRUE(engine::Application::IsQuitRequested());
}

// Row names become part of the test names, so they have to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Lines, ScreenScriptBadLineTest, ::testing::ValuesIn(kBadLines),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hc::ui::testing
