#pragma once
// A fresh engine with the input and UI systems and a screen of a chosen size, plus short-hands for
// building widgets and driving the pointer the way a finger would.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/EngineTest.h"

namespace hc::testing {

class UiTest : public EngineTest {
 protected:
  UiTest() {
    _input = &engine().AddSystem<hc::engine::InputSystem>();
    _ui = &engine().AddSystem<hc::engine::UiSystem>();
    SetScreen(720, 1280);
  }

  void SetScreen(int w, int h) {
    hc::engine::Application::Info().screenWidth = w;
    hc::engine::Application::Info().screenHeight = h;
  }
  int W() const { return hc::engine::Application::ScreenWidth(); }
  int H() const { return hc::engine::Application::ScreenHeight(); }

  hc::engine::EventSystem& events() { return _ui->Events(); }
  // One pointer sample straight into the event system (no frame runs).
  void Pointer(bool down, bool held, bool up, glm::vec2 at) {
    events().Process({down, held, up, at}, W(), H());
  }
  void Press(glm::vec2 at) { Pointer(true, true, false, at); }
  void MoveTo(glm::vec2 at) { Pointer(false, true, false, at); }
  void Release(glm::vec2 at) { Pointer(false, false, true, at); }
  void Tap(glm::vec2 at) {
    Press(at);
    Release(at);
  }
  void Layout() { events().Refresh(W(), H()); }

  hc::engine::GameObject& Canvas(const std::string& name = "Canvas", int order = 0) {
    return hc::engine::UiFactory::CreateCanvas(name, order);
  }
  static hc::engine::Transform& T(hc::engine::GameObject& go) { return go.GetTransform(); }
  static hc::engine::RectTransform& R(hc::engine::GameObject& go) { return hc::engine::UiFactory::Rect(go); }

  hc::engine::InputSystem* _input = nullptr;
  hc::engine::UiSystem* _ui = nullptr;
};

}  // namespace hc::testing
