/*
 * Adds two script commands that look a screen up by name through the GUIController, then either
 * press one of its buttons or wait until it is up. A click with a slash is resolved here; other
 * clicks go to the command that held the name before, which Register puts aside in ObjectClick()
 * and Unregister puts back. Failed checks return an Outcome with the reason in words.
 */
#include "game/ui/screens/ScreenScript.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "game/ui/screens/GUIController.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::ui {
namespace {
using engine::InputScript;
using Outcome = InputScript::Outcome;

// 24 * 60 * 60 = 86400, the limit that WaitScreen's error text spells out; change the two
// together.
constexpr double kMaxWaitSeconds = 24.0 * 60.0 * 60.0;

// The click command that was registered before ours. It is empty until Register finds one, and
// again after Unregister.
InputScript::CheckedCommand& ObjectClick() {
  static InputScript::CheckedCommand previous;
  return previous;
}

bool IsUp(const GUIScreen& screen) {
  return screen.IsShowed() && screen.GetGameObject().ActiveInHierarchy();
}

// Empty when the button can be pressed; else why not.
std::string WhyNotPressable(engine::Button& button) {
  const engine::GameObject& object = button.GetGameObject();
  if (!object.ActiveInHierarchy() || !button.Enabled()) return "is hidden";
  if (!button.IsInteractable()) return "is not interactable";
  // The two alphas multiply, so a button can be invisible though neither is near zero: a group at
  // 0.1 over a graphic at 0.05 gives 0.005, below the limit of 0.01.
  const float alpha = engine::CanvasGroup::EffectOn(object).alpha;
  const engine::Graphic* graphic = button.TargetGraphic();
  if (alpha <= 0.01f || (graphic && graphic->Color().a * alpha <= 0.01f)) return "is invisible";
  return {};
}

Outcome ClickScreenButton(const std::string& what) {
  // Click passes only text with a slash. Without one, find gives npos, npos + 1 wraps to 0, and
  // both halves would be the whole text.
  const auto slash = what.find('/');
  const std::string screenName = what.substr(0, slash);
  const std::string field = what.substr(slash + 1);
  const std::string line = "click " + what + ": ";
  if (screenName.empty() || field.empty()) return Outcome::Fail("click needs ScreenName/buttonField");
  GUIController* controller = GUIController::Current();
  GUIScreen* screen = controller ? controller->FoundScreenByName(screenName) : nullptr;
  if (!screen) return Outcome::Fail(line + "no screen " + screenName + " in this scene");
  if (!IsUp(*screen)) return Outcome::Fail(line + screenName + " is not shown");
  engine::Button* button = nullptr;
  std::string known;
  // Tells a name the screen doesn't list from one it lists with a null button; the two fail with
  // different messages.
  bool declared = false;
  for (const ScreenButton& entry : screen->Buttons()) {
    known += (known.empty() ? "" : ", ") + std::string(entry.name);
    if (entry.name == field) {
      declared = true;
      button = entry.button;
    }
  }
  if (!declared)
    return Outcome::Fail(line + screenName + " has no button '" + field +
                         "' (it has: " + (known.empty() ? std::string("none") : known) + ")");
  if (!button) return Outcome::Fail(line + "the button is not there");
  if (const std::string why = WhyNotPressable(*button); !why.empty())
    return Outcome::Fail(line + "the button " + why);
  engine::EventSystem* events = engine::EventSystem::Current();
  if (!events) return Outcome::Fail(line + "no interface system to click with");
  std::string why;
  if (!events->ClickObject(button->GetGameObject(), engine::Application::ScreenWidth(),
                           engine::Application::ScreenHeight(), &why))
    return Outcome::Fail(line + "the button " + why);
  // The press went to the button, not through the pointer, so a recording keeps it as this line.
  if (auto* recorder = engine::InputRecorder::Current()) recorder->Note("click " + what);
  return Outcome::Done();
}

Outcome Click(const std::vector<std::string>& args) {
  if (args.size() == 1 && args[0].find('/') != std::string::npos) return ClickScreenButton(args[0]);
  // Arguments without a slash, or more than one of them, are handed on unchanged.
  if (ObjectClick()) return ObjectClick()(args);
  return Outcome::Fail("click needs ScreenName/buttonField");
}

Outcome WaitScreen(const std::vector<std::string>& args) {
  if (args.size() != 2) return Outcome::Fail("wait-screen needs ScreenName SECONDS");
  char* end = nullptr;
  const double seconds = std::strtod(args[1].c_str(), &end);
  // strtod stops at the first character it can't read, so end must reach the end of the text: "5s"
  // is refused. It also accepts "inf" and "nan", which isfinite turns away.
  if (args[1].empty() || end != args[1].c_str() + args[1].size() || !std::isfinite(seconds) ||
      seconds < 0.0 || seconds > kMaxWaitSeconds)
    return Outcome::Fail("wait-screen needs SECONDS from 0 to 86400");
  const std::string name = args[0];
  // The screen is looked up afresh on each call, so one that is created during the wait is found
  // and no pointer is held between calls.
  auto ready = [name] {
    GUIController* controller = GUIController::Current();
    GUIScreen* screen = controller ? controller->FoundScreenByName(name) : nullptr;
    return screen && IsUp(*screen) && !screen->IsEffectRunning();
  };
  return Outcome::WaitFor(ready, seconds,
                          "wait-screen " + name + ": the screen was not shown within " + args[1] + " s");
}

}  // namespace

void ScreenScript::Register() {
  // Read before Click takes the name; afterwards the lookup would return Click itself.
  auto current = InputScript::RegisteredCommand("click");
  // Registering twice must not make the screen click its own fallback.
  if (current && !ObjectClick()) ObjectClick() = std::move(current);
  InputScript::RegisterCheckedCommand("click", Click);
  InputScript::RegisterCheckedCommand("wait-screen", WaitScreen);
}

void ScreenScript::Unregister() {
  InputScript::UnregisterCommand("wait-screen");
  if (ObjectClick()) {
    InputScript::RegisterCheckedCommand("click", ObjectClick());
    // Emptied so that a later Register stores whichever click command is there by then.
    ObjectClick() = nullptr;
  } else {
    InputScript::UnregisterCommand("click");
  }
}

}  // namespace hc::ui
