/*
 * Turns a camera's transform and lens fields into view and projection matrices, and converts
 * points between world, viewport and screen space with them. Results are worked out anew from the
 * current fields and transform, so a change shows at the next call. The pixel rectangle feeds the
 * aspect, the aspect feeds the projection, and the point and ray conversions build on both.
 * Enabling and disabling enters the camera in or takes it off the RenderSystem's list, which Main
 * searches.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

namespace hc::engine {
namespace {

float Finite(float v, float fallback) {
  return std::isfinite(v) ? v : fallback;
}

}  // namespace

Camera* Camera::Main() {
  RenderSystem* rs = RenderSystem::Get();
  if (!rs) return nullptr;
  // The first camera is kept as the fallback while the search goes on for a tagged one.
  Camera* first = nullptr;
  for (Camera* c : rs->Cameras()) {
    if (c->GetGameObject().CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

void Camera::SetRect(const ViewportRect& r) {
  const float x0 = std::clamp(Finite(r.x, 0.0f), 0.0f, 1.0f);
  const float y0 = std::clamp(Finite(r.y, 0.0f), 0.0f, 1.0f);
  // Clamps the edges rather than the size, so a rectangle hanging over the left side loses that
  // part: x = -0.25 with width 1 gives x 0 and width 0.75.
  const float x1 = std::clamp(Finite(r.x + r.width, 1.0f), 0.0f, 1.0f);
  const float y1 = std::clamp(Finite(r.y + r.height, 1.0f), 0.0f, 1.0f);
  _rect = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

PixelRect Camera::GetPixelRect() const {
  int sw = 0, sh = 0;
  if (targetTexture) {
    sw = targetTexture->Width();
    sh = targetTexture->Height();
  } else if (Engine::Exists()) {
    sw = Application::ScreenWidth();
    sh = Application::ScreenHeight();
  }
  // Rounds both edges and subtracts, so cameras side by side share one edge without gap or
  // overlap: at 101 pixels, halves split at 0.5 give 0..51 and 51..101.
  const int x0 = static_cast<int>(std::lround(_rect.x * static_cast<float>(sw)));
  const int y0 = static_cast<int>(std::lround(_rect.y * static_cast<float>(sh)));
  const int x1 = static_cast<int>(std::lround((_rect.x + _rect.width) * static_cast<float>(sw)));
  const int y1 = static_cast<int>(std::lround((_rect.y + _rect.height) * static_cast<float>(sh)));
  return {x0, y0, x1 - x0, y1 - y0};
}

float Camera::Aspect() const {
  const PixelRect r = GetPixelRect();
  // An empty viewport would divide by zero; it draws nothing, so any aspect will do.
  if (r.width <= 0 || r.height <= 0) return 1.0f;
  return static_cast<float>(r.width) / static_cast<float>(r.height);
}

void Camera::ClipPlanes(float& n, float& f) const {
  n = Finite(nearClipPlane, 0.3f);
  f = Finite(farClipPlane, 1000.0f);
  // A perspective near plane must be above zero, while an orthographic one may lie behind the
  // camera. A far plane at or before the near one is pushed just past it: near 0.3 and far 0.1
  // give far 0.3001.
  if (!orthographic) n = std::max(n, 1e-4f);
  if (f <= n + 1e-4f) f = n + 1e-4f;
}

glm::mat4 Camera::ViewMatrix() const {
  const Transform& t = GetTransform();
  // Scale on the camera's object must not squash the view.
  const glm::mat4 world = glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
  return glm::inverse(world);
}

glm::mat4 Camera::ProjectionMatrix() const {
  float n, f;
  ClipPlanes(n, f);
  const float aspect = Aspect();
  if (orthographic) {
    const float size = std::max(std::fabs(Finite(orthographicSize, 5.0f)), 1e-4f);
    return glm::orthoLH_NO(-size * aspect, size * aspect, -size, size, n, f);
  }
  const float fov = std::clamp(Finite(fieldOfView, 60.0f), 0.01f, 179.0f);
  return glm::perspectiveLH_NO(glm::radians(fov), aspect, n, f);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  const glm::vec4 eye = ViewMatrix() * glm::vec4(world, 1.0f);
  const glm::vec4 clip = ProjectionMatrix() * eye;
  // On the eye plane the projection is undefined; keep the result finite.
  const float w = std::fabs(clip.w) < 1e-12f ? 1e-12f : clip.w;
  // z is taken from camera space, since depth after the divide is not a distance.
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, eye.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& v) const {
  const PixelRect r = GetPixelRect();
  return {static_cast<float>(r.x) + v.x * static_cast<float>(r.width),
          static_cast<float>(r.y) + v.y * static_cast<float>(r.height), v.z};
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& s) const {
  const PixelRect r = GetPixelRect();
  // An empty rectangle divides by 1 instead of 0.
  const float w = r.width > 0 ? static_cast<float>(r.width) : 1.0f;
  const float h = r.height > 0 ? static_cast<float>(r.height) : 1.0f;
  return {(s.x - static_cast<float>(r.x)) / w, (s.y - static_cast<float>(r.y)) / h, s.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& v) const {
  const Ray ray = ViewportPointToRay({v.x, v.y});
  // The ray starts on the near plane; scale so the result lies v.z ahead along the forward axis.
  const glm::vec3 forward = GetTransform().Forward();
  const glm::vec3 camPos = GetTransform().Position();
  const float along = glm::dot(ray.direction, forward);
  // With the ray 60 degrees off forward, along is 0.5, so each unit of depth takes two units along
  // the ray.
  const float startDepth = glm::dot(ray.origin - camPos, forward);
  if (std::fabs(along) < 1e-9f) return ray.origin;
  return ray.origin + ray.direction * ((v.z - startDepth) / along);
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& s) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(s));
}

Ray Camera::ViewportPointToRay(const glm::vec2& v) const {
  // Unprojects the same spot on the near (z = -1) and far (z = 1) planes; the line through both is
  // the ray, for perspective and orthographic alike.
  const glm::mat4 inv = glm::inverse(ViewProjectionMatrix());
  const glm::vec2 ndc = v * 2.0f - 1.0f;
  glm::vec4 a = inv * glm::vec4(ndc, -1.0f, 1.0f);
  glm::vec4 b = inv * glm::vec4(ndc, 1.0f, 1.0f);
  // The inverse leaves homogeneous points, so divide by w before subtracting.
  a /= a.w;
  b /= b.w;
  Ray ray;
  ray.origin = glm::vec3(a);
  const glm::vec3 d = glm::vec3(b) - glm::vec3(a);
  const float len = glm::length(d);
  ray.direction = len > 0.0f ? d / len : GetTransform().Forward();
  return ray;
}

Ray Camera::ScreenPointToRay(const glm::vec2& s) const {
  const glm::vec3 v = ScreenToViewportPoint({s, 0.0f});
  return ViewportPointToRay({v.x, v.y});
}

void Camera::OnEnable() {
  if (RenderSystem* rs = RenderSystem::Get()) rs->AddCamera(this);
}

void Camera::OnDisable() {
  if (RenderSystem* rs = RenderSystem::Get()) rs->RemoveCamera(this);
}

}  // namespace hc::engine
