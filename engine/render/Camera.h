#pragma once
// Looks along its object's +Z with +Y up. Projects world points to the screen and back, gives
// rays through screen points for picking, and tells what it can see. The viewport rectangle is in
// fractions of the screen (or of the target texture), origin bottom left; cameras draw in
// ascending depth order.
#include <memory>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/render/Frustum.h"
#include "engine/render/Ray.h"

namespace hc::engine {

class RenderTexture;
struct SkyMaterial;

struct ViewportRect {
  float x = 0.0f, y = 0.0f, width = 1.0f, height = 1.0f;
  bool operator==(const ViewportRect&) const = default;
};

// Pixels, origin bottom left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

enum class CameraClear { SolidColor, Sky, DepthOnly, Nothing };

class Camera : public Component {
 public:
  // The enabled camera tagged "MainCamera", else the first enabled one; nullptr when none.
  static Camera* Main();

  bool orthographic = false;
  float fieldOfView = 60.0f;      // vertical, degrees
  float orthographicSize = 5.0f;  // half the view's height in world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;
  int cullingMask = -1;  // bit per object layer
  CameraClear clearFlags = CameraClear::SolidColor;
  glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  std::shared_ptr<SkyMaterial> sky;
  std::shared_ptr<RenderTexture> targetTexture;

  // Clamped into the unit square, as drawing does.
  ViewportRect Rect() const { return _rect; }
  void SetRect(const ViewportRect& rect);
  PixelRect GetPixelRect() const;
  int PixelWidth() const { return GetPixelRect().width; }
  int PixelHeight() const { return GetPixelRect().height; }
  float Aspect() const;

  glm::mat4 ViewMatrix() const;        // world to camera space (+Z forward)
  glm::mat4 ProjectionMatrix() const;  // camera space to GL clip space
  glm::mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

  // x, y in viewport fractions (or screen pixels); z is the distance in front of the camera along
  // its forward axis, negative behind it.
  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  // Inverses of the above; z is the distance in front of the camera.
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
  glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
  // Starts on the near plane.
  Ray ViewportPointToRay(const glm::vec2& viewport) const;
  Ray ScreenPointToRay(const glm::vec2& screen) const;

  Frustum GetFrustum() const { return Frustum::FromMatrix(ViewProjectionMatrix()); }
  bool IsVisible(const glm::vec3& worldPoint) const { return GetFrustum().ContainsPoint(worldPoint); }
  bool IsVisible(const glm::vec3& boxMin, const glm::vec3& boxMax) const {
    return GetFrustum().IntersectsBox(boxMin, boxMax);
  }

  void OnEnable() override;
  void OnDisable() override;

 private:
  // Sane near/far/fov even when the fields were set to nonsense.
  void ClipPlanes(float& nearPlane, float& farPlane) const;
  ViewportRect _rect;
};

}  // namespace hc::engine
