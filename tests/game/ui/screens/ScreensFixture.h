/*
 * Puts up the engine systems, a 720 by 1280 screen, a canvas and a controller, and lets tests add
 * screens by registering templates. Prefab stores a builder under a name and lists that name in
 * the controller; a test lists its screens first, runs Start for the first frame and then reaches
 * the live screens through Get. The fixture is a template over its base test class, so the same
 * scene can stand on different setups. The back key gate outlives a single fixture, so it is reset
 * on the way in and on the way out.
 */
#pragma once
// A scene with an interface canvas, a screen controller and screens made from templates, the way
// scene builders make them; input, tweens and the interface system run as in the game.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/BackKeyGate.h"
#include "game/ui/screens/GUIController.h"
#include "game/ui/screens/GUIScreen.h"
#include "game/ui/screens/ScreenMessageExit.h"
#include "tests/support/EngineTest.h"

namespace hc::ui::testing {

using Effect = GUIScreen::EffectType;

// Counts its hooks and the frame OnShow ran in.
class CountingScreen : public GUIScreen {
 public:
  void OnShow() override {
    ++shows;
    showFrame = engine::Engine::Current().Clock().frameCount;
  }
  void OnHide() override { ++hides; }
  void EndEffect() override { ++endEffects; }
  // None of these hooks calls the version in GUIScreen, so back on a counting screen is counted
  // and does nothing else.
  void BackButton() override { ++backs; }
  int shows = 0, hides = 0, endEffects = 0, backs = 0;
  // Stays -1 until OnShow first runs; a later show overwrites the earlier frame.
  long long showFrame = -1;
};
// Screens are looked up by type, so these empty classes let one scene hold several. DerivedA is
// also a ScreenA, which gives a scene both a type and its base.
class ScreenA : public CountingScreen {};
class ScreenB : public CountingScreen {};
class ScreenC : public CountingScreen {};
class DerivedA : public ScreenA {};

// The look of one test screen.
struct Look {
  ScreenLayer layer = ScreenLayer::Main;
  int offset = 0;
  Effect appear = Effect::None;
  Effect fade = Effect::None;
  // When panel or group is false, the matching handle on the screen stays unset. PanelScale
  // dereferences the panel, so it needs a screen that has one.
  bool panel = true;
  bool group = true;
};

// Base has to create the current engine before this constructor runs and has to supply Frames. As
// Base is a template parameter, its members are reached through this->.
template <class Base>
class ScreensFixtureOn : public Base {
 protected:
  ScreensFixtureOn() {
    auto& e = engine::Engine::Current();
    input = &e.template AddSystem<engine::InputSystem>();
    e.template AddSystem<engine::TweenManager>();
    e.template AddSystem<engine::UiSystem>();
    engine::Application::Info().screenWidth = 720;
    engine::Application::Info().screenHeight = 1280;
    canvas = &engine::UiFactory::CreateCanvas("Canvas");
    engine::GameObject& root = engine::UiFactory::CreateObject("Screens", canvas->GetTransform());
    engine::UiFactory::Rect(root).Stretch();
    controller = &root.AddComponent<GUIController>();
    BackKeyGate::ResetForTests();
  }
  ~ScreensFixtureOn() override { BackKeyGate::ResetForTests(); }

  // Registers a template holding a screen of type T and lists it in the controller.
  template <class T>
  void Prefab(const std::string& name, Look look = {}, std::function<void(T&)> configure = {}) {
    // The builder runs after Prefab has returned, so it captures name, look and configure by copy;
    // references would dangle.
    engine::Templates::Register(name, [=](engine::Transform* parent) -> engine::GameObject& {
      engine::GameObject& object = engine::UiFactory::CreateObject(name, *parent);
      engine::UiFactory::Rect(object).Stretch();
      T& screen = object.AddComponent<T>();
      screen.guiLayer = look.layer;
      screen.offsetZ = look.offset;
      screen.appearEffect = look.appear;
      screen.fadeEffect = look.fade;
      if (look.group) screen.canvasGroup.Reset(&object.AddComponent<engine::CanvasGroup>());
      if (look.panel) {
        engine::GameObject& panel = engine::UiFactory::CreateObject(name + "Panel", object.GetTransform(),
                                                                    {0.5f, 0.5f}, {0, 0}, {400, 300});
        screen.panelScreenTransform.Reset(&engine::UiFactory::Rect(panel));
      }
      // Runs last, so it can use the panel and the group or override what the look has set.
      // QuitPrefab depends on this to hang its buttons on the panel.
      if (configure) configure(screen);
      return object;
    });
    // The controller gets the name, not an object, so it must be the one the template was
    // registered under.
    controller->screenPrefabs.push_back(name);
  }

  // The quit popup as the game builds it: a panel that pops, yes, no and close buttons.
  void QuitPrefab(Effect appear = Effect::Scale) {
    Prefab<ScreenMessageExit>(
        "Quit", {.layer = ScreenLayer::Message, .appear = appear, .fade = appear}, [](ScreenMessageExit& s) {
          engine::Transform& panel = s.panelScreenTransform->GetTransform();
          // Yes and No are 200 units apart and 120 wide, which leaves a gap of 80 between them.
          auto button = [&](const char* name, glm::vec2 at) {
            engine::Button& b = engine::UiFactory::CreateButton(name, panel, nullptr, "");
            engine::UiFactory::Rect(b).Place({0.5f, 0.5f}, at, {120, 80});
            return engine::Handle<engine::Button>(&b);
          };
          s.yesButton = button("Yes", {-100, -80});
          s.noButton = button("No", {100, -80});
          s.closeButton = button("Close", {160, 120});
        });
  }

  void Start() { this->Frames(1); }
  template <class T>
  T& Get() {
    // ASSERT_NE can't be used in a function that returns a value, so a missing screen is reported
    // and then dereferenced all the same. T needs a listed template and a frame run before this
    // call.
    T* screen = controller->template FoundScreen<T>();
    EXPECT_NE(screen, nullptr);
    return *screen;
  }
  // Escape down on one frame, up on the next.
  void Back() {
    // Both events go in together, and the two frames see them through, so the key is up on return
    // and another Back counts as a new press.
    input->Inject(engine::InputEvent::KeyPress(engine::Key::Escape));
    input->Inject(engine::InputEvent::KeyRelease(engine::Key::Escape));
    this->Frames(2);
  }
  static bool Active(const GUIScreen& s) { return s.GetGameObject().ActiveSelf(); }
  static float PanelScale(const GUIScreen& s) {
    return s.panelScreenTransform->GetTransform().LocalScale().x;
  }

  engine::InputSystem* input = nullptr;
  engine::GameObject* canvas = nullptr;
  GUIController* controller = nullptr;
};

using ScreensTest = ScreensFixtureOn<hc::testing::EngineTest>;

}  // namespace hc::ui::testing
