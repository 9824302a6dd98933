/*
 * Runs an endless back-and-forth scale tween between enabling and disabling.
 */
#include "app/minigames/UiPulse.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace hc::app::minigames {

void UiPulse::OnEnable() {
  // Starts from 1 each time, as the last pulse may have been cut off partway.
  GetTransform().SetLocalScale(glm::vec3(1.0f));
  _tween = engine::Tweens::Scale(GetTransform(), scale, seconds)
               .SetEase(engine::Ease::InOutSine)
               .SetLoops(-1, engine::LoopType::Yoyo)
               .SetUnscaled();
}

void UiPulse::OnDisable() {
  _tween.Kill();
}

}  // namespace hc::app::minigames
