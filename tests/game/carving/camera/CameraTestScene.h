#pragma once
// The main mode's camera pose over a cookie of radius 2.5 at the origin, on a headless engine with
// tweens, and a driver that feeds the zoom every frame from Update as the input controller does.
#include <cmath>
#include <limits>

#include <glm/glm.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "game/carving/camera/DynamicCamera.h"
#include "tests/support/EngineTest.h"

namespace hc::carving::testing {

class ZoomDriver : public engine::Component {
 public:
  void Update() override {
    if (camera && driving) camera->UpdateZoom(carving);
  }
  DynamicCamera* camera = nullptr;
  bool driving = true;
  bool carving = false;
};

class CameraTestScene : public hc::testing::EngineTest {
 protected:
  static constexpr glm::vec3 kPlaced{0.0f, 7.6f, -5.2f};
  static constexpr glm::vec3 kLookAt{0.0f, 0.0f, 0.55f};

  CameraTestScene() { engine().AddSystem<engine::TweenManager>(); }

  // A camera with the zoom, started (its first frame has run).
  DynamicCamera& MakeZoom(void (*configure)(DynamicCamera&) = nullptr) {
    engine::GameObject& object = engine::GameObject::Create("Main Camera");
    object.GetTransform().SetPosition(kPlaced);
    object.GetTransform().LookAt(kLookAt);
    camera = &object.AddComponent<engine::Camera>();
    camera->fieldOfView = 58.0f;
    camera->nearClipPlane = 0.5f;
    zoom = &object.AddComponent<DynamicCamera>();
    if (configure) configure(*zoom);
    driver = &engine::GameObject::Create("Driver").AddComponent<ZoomDriver>();
    driver->camera = zoom;
    Frames(1);
    return *zoom;
  }

  glm::vec3 Position() const { return zoom->GetTransform().Position(); }
  glm::quat Rotation() const { return zoom->GetTransform().LocalRotation(); }
  glm::vec3 Forward() const { return zoom->RestRotation() * glm::vec3(0.0f, 0.0f, 1.0f); }
  // How far the camera has come toward the cookie from its rest position.
  float Travel() const { return glm::dot(Position() - zoom->OriginalPosition(), Forward()); }

  static void SetScreen(int width, int height) {
    engine::Application::Info().screenWidth = width;
    engine::Application::Info().screenHeight = height;
  }

  engine::Camera* camera = nullptr;
  DynamicCamera* zoom = nullptr;
  ZoomDriver* driver = nullptr;
};

inline bool Finite(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace hc::carving::testing
