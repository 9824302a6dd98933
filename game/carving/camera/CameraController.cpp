/*
 * Answers whether a point or a box is in view by asking the configured camera; non-finite input
 * counts as out of view.
 */
#include "game/carving/camera/CameraController.h"

#include <glm/common.hpp>

#include "engine/render/Camera.h"
#include "game/carving/camera/CameraMath.h"

namespace hc::carving {

bool CameraController::CheckInCameraFrustum(const glm::vec3& position) const {
  const engine::Camera* camera = _camera.Get();
  if (!camera || !IsFinite(position)) return false;
  const glm::vec3 v = camera->WorldToViewportPoint(position);
  // A point behind the camera can still project to x and y between 0 and 1, so depth has to be
  // tested too.
  return v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f && v.z > 0.0f;
}

bool CameraController::CheckInCameraFrustum(const glm::vec3& boxMin, const glm::vec3& boxMax) const {
  const engine::Camera* camera = _camera.Get();
  if (!camera || !IsFinite(boxMin) || !IsFinite(boxMax)) return false;
  return camera->IsVisible(glm::min(boxMin, boxMax), glm::max(boxMin, boxMax));
}

}  // namespace hc::carving
