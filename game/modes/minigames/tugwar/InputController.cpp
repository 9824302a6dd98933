/*
 * Counts the taps that began this frame and calls the stored action once for each while input is
 * on. Init leaves input off, so nothing pulls until ActivateInput is called.
 */
#include "game/modes/minigames/tugwar/InputController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"

namespace hc::modes::minigames::tugwar {

void InputController::Init(std::function<void()> onClickAction) {
  OnClickAction = std::move(onClickAction);
  DisableInput();
}

bool InputController::OverTapArea(const glm::vec2& screen) const {
  const engine::GameObject* area = _tapArea.Get();
  const engine::EventSystem* events = engine::EventSystem::Current();
  // With no area or no event system there is nothing to test against, so the press counts.
  if (!area || !events) return true;
  const engine::GameObject* hit = events->Raycast(screen);
  // The hit may be a child of the tap area; an object outside that subtree, such as a popup on
  // top, fails the test.
  return hit && (hit == area || hit->GetTransform().IsChildOf(area->GetTransform()));
}

void InputController::Update() {
  if (!_isEnableInput) return;
  int taps = 0;
  if (const engine::InputSystem* input = engine::InputSystem::Current()) {
    for (const engine::Touch& touch : input->Touches())
      if (touch.phase == engine::Touch::Phase::Began && OverTapArea(touch.position)) ++taps;
    if (input->GetKeyDown(engine::Key::Space)) ++taps;
  }
  // Two fingers landing in the same frame give two pulls, so fast tapping loses nothing at a low
  // frame rate.
  for (int i = 0; i < taps && OnClickAction; ++i) OnClickAction();
}

}  // namespace hc::modes::minigames::tugwar
