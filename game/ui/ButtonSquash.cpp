#include "game/ui/ButtonSquash.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"

namespace hc::ui {

void ButtonSquash::Update() {
  const auto* button = GetComponent<engine::Selectable>();
  const bool pressed = button && button->IsPressed() && button->IsInteractable();
  if (pressed == _pressed) return;
  _pressed = pressed;
  if (pressed)
    TweenTo(pressedScale, pressSeconds, false);
  else
    TweenTo(1.0f, releaseSeconds, true);
}

void ButtonSquash::OnDisable() {
  // A button hidden mid-press comes back at its own size.
  engine::Tweens::KillTarget(this);
  _pressed = false;
  GetTransform().SetLocalScale(glm::vec3(1.0f));
}

void ButtonSquash::TweenTo(float scale, float seconds, bool spring) {
  engine::Tweens::KillTarget(this);
  // Interface feedback runs on real time, also over a paused game.
  engine::Tweens::Scale(GetTransform(), scale, seconds)
      .SetEase(spring ? engine::Ease::OutBack : engine::Ease::OutQuad)
      .SetUnscaled()
      .SetTarget(this);
}

}  // namespace hc::ui
