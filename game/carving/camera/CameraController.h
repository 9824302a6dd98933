#pragma once
// The game scene's camera holder: the camera itself, its follower and its zoom where the scene
// has them, and whether something is in view.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace hc::engine {
class Camera;
}

namespace hc::carving {

class DynamicCamera;
class MainCamera;

class CameraController : public engine::Component {
 public:
  engine::Camera* GetCamera() const { return _camera.Get(); }
  MainCamera* GetMainCamera() const { return _mainCamera.Get(); }
  DynamicCamera* GetDynamicCamera() const { return _dynamicCamera.Get(); }

  // Strictly inside the viewport and in front of the camera. False without a camera.
  bool CheckInCameraFrustum(const glm::vec3& position) const;
  // Any part of the axis-aligned box may be inside the six planes of the view. The corners may
  // come in either order. False without a camera.
  bool CheckInCameraFrustum(const glm::vec3& boxMin, const glm::vec3& boxMax) const;

  // Configured.
  engine::Handle<engine::Camera> _camera;
  engine::Handle<MainCamera> _mainCamera;
  engine::Handle<DynamicCamera> _dynamicCamera;
};

}  // namespace hc::carving
