/*
 * Holds the camera at a configured offset from its target. Follow picks the view and snaps to it,
 * setting the rotation once; after that LateUpdate moves only the position, closing part of the
 * remaining gap each frame.
 */
#include "game/modes/minigames/MiniGameCamera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SkyMaterial.h"
#include "engine/tween/Tweens.h"

namespace hc::modes::minigames {

void MiniGameCamera::Follow(engine::Transform* target, profile::TypeMiniGameEnum type) {
  _target.Reset(target);
  // The last matching view wins; with no match the previous one stays in use.
  for (const View& view : _views)
    if (view.type == type) _view = view;
  GetTransform().SetEulerAngles(_view.euler);
  if (engine::Camera* camera = GetGameObject().GetComponent<engine::Camera>(); camera && _view.sky) {
    camera->clearFlags = engine::CameraClear::Sky;
    camera->sky = _view.sky;
  }
  if (target) GetTransform().SetPosition(target->Position() + _view.offset);
}

void MiniGameCamera::Shake(float seconds, const glm::vec3& strength) {
  engine::Tweens::ShakeRotation(GetTransform(), seconds, strength, 10, 90.0f, true);
}

void MiniGameCamera::LateUpdate() {
  engine::Transform* target = _target.Get();
  if (!target) return;
  if (_view.needCheckDownCamera && target->Position().y < kDropHeight) {
    // With the target dropped, following stops until the next Follow.
    _target.Reset();
    return;
  }
  // At speed 6 a 1/60 s frame covers a tenth of the gap. A 0.2 s frame would give 1.2 and
  // overshoot, hence the clamp.
  const float k = std::clamp(_view.smoothSpeed * engine::Time::DeltaTime(), 0.0f, 1.0f);
  const glm::vec3 position = GetTransform().Position();
  GetTransform().SetPosition(position + (target->Position() + _view.offset - position) * k);
}

}  // namespace hc::modes::minigames
