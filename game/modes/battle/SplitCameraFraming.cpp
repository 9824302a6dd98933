/*
 * Checks the split controller's orientation in each late update and, when it has changed, gives
 * the camera the position, aim and field of view of the matching frame.
 */
#include "game/modes/battle/SplitCameraFraming.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/carving/locations/SplitController.h"

namespace hc::modes::battle {

void SplitCameraFraming::LateUpdate() {
  const carving::SplitController* split = _splitController.Get();
  if (!split) return;
  const carving::OrientationType now = split->CurrentOrientation();
  // Without _hasApplied, a first orientation of Unknown would equal the initial _applied and never
  // be framed.
  if (_hasApplied && now == _applied) return;
  Apply(now);
}

void SplitCameraFraming::Apply(carving::OrientationType orientation) {
  _applied = orientation;
  _hasApplied = true;
  engine::Camera* camera = _camera.Get();
  if (!camera) return;
  const Frame& frame = orientation == carving::OrientationType::Landscape ? _landscape : _portrait;
  engine::Transform& transform = camera->GetGameObject().GetTransform();
  transform.SetPosition(frame.position);
  // The aim depends on where the camera stands, so the position is set first.
  transform.LookAt(frame.look);
  camera->fieldOfView = frame.fieldOfView;
}

}  // namespace hc::modes::battle
