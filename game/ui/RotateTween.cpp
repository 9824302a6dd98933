#include "game/ui/RotateTween.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace hc::ui {

void RotateTween::Start() {
  engine::Transform& t = GetTransform();
  const glm::vec3 start = t.LocalEulerAngles();
  const int axis = static_cast<int>(dimension);
  // A float from 0 to 360 turned into the angle of the chosen axis, so the turn is a whole turn
  // (a rotation tween between two orientations would take the short way and not move at all).
  engine::Tweens::Float(
      this, [] { return 0.0f; },
      [&t, start, axis](float degrees) {
        glm::vec3 e = start;
        e[axis] = start[axis] + degrees;
        t.SetLocalEulerAngles(e);
      },
      360.0f, duration > 0.0f ? duration : 2.0f)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Restart);
}

}  // namespace hc::ui
