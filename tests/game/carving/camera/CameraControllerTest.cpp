/*
 * Asks the camera controller whether points and boxes are in view of a camera at the origin
 * looking down +Z. The two checks differ in depth: a point counts by where it projects, so one
 * beyond the far plane still passes, while a box must reach into the range between the planes.
 */
#include <limits>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/carving/camera/CameraController.h"
#include "tests/support/EngineTest.h"

namespace hc::carving {
namespace {

// A camera at the origin looking down +Z.
class CameraControllerTest : public hc::testing::EngineTest {
 protected:
  CameraControllerTest() {
    camera = &engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
    camera->nearClipPlane = 0.3f;
    camera->farClipPlane = 100.0f;
    cameras = &engine::GameObject::Create("Cameras").AddComponent<CameraController>();
    cameras->_camera = camera;
  }
  engine::Camera* camera = nullptr;
  CameraController* cameras = nullptr;
};

TEST_F(CameraControllerTest, PointsInView) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    glm::vec3 point;
    bool inView;
  };
  // A point needs to lie in front of the camera and project inside the screen. At the camera
  // itself the depth is 0, which counts as outside, as does a NaN coordinate.
  const Case cases[] = {
      {"straight ahead", {0.0f, 0.0f, 5.0f}, true},
      {"ahead beyond the far plane still projects inside", {0.0f, 0.0f, 500.0f}, true},
      {"behind", {0.0f, 0.0f, -5.0f}, false},
      {"on the camera", {0.0f, 0.0f, 0.0f}, false},
      {"off to the side", {50.0f, 0.0f, 5.0f}, false},
      {"above", {0.0f, 50.0f, 5.0f}, false},
      {"NaN", {nan, 0.0f, 5.0f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(cameras->CheckInCameraFrustum(c.point), c.inView);
  }
}

TEST_F(CameraControllerTest, BoxesInView) {
  struct Case {
    const char* name;
    glm::vec3 a, b;
    bool inView;
  };
  // The box is given by two opposite corners in either order. Touching the view is enough: the one
  // from x 1 to 40 passes although most of it lies off screen. The far plane is at 100, so a box
  // starting at z 200 fails.
  const Case cases[] = {
      {"inside", {-1, -1, 4}, {1, 1, 6}, true},
      {"corners given the other way round", {1, 1, 6}, {-1, -1, 4}, true},
      {"straddling the side", {1, -1, 4}, {40, 1, 6}, true},
      {"far off to the side", {40, -1, 4}, {42, 1, 6}, false},
      {"behind", {-1, -1, -6}, {1, 1, -4}, false},
      {"past the far plane", {-1, -1, 200}, {1, 1, 210}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(cameras->CheckInCameraFrustum(c.a, c.b), c.inView);
  }
}

TEST_F(CameraControllerTest, WithoutACameraNothingIsInView) {
  engine::GameObject::Destroy(&camera->GetGameObject());
  // After this frame the camera is destroyed, and the controller must report null instead of
  // keeping a dangling pointer. The point asked about next is one that was in view while the
  // camera lived.
  Frames(1);
  EXPECT_EQ(cameras->GetCamera(), nullptr);
  EXPECT_FALSE(cameras->CheckInCameraFrustum(glm::vec3(0.0f, 0.0f, 5.0f)));
  EXPECT_FALSE(cameras->CheckInCameraFrustum(glm::vec3(-1.0f), glm::vec3(1.0f, 1.0f, 6.0f)));
}

}  // namespace
}  // namespace hc::carving
