#include "game/carving/camera/ViewFit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "game/carving/camera/CameraMath.h"

namespace hc::carving {
namespace {

// Moving forward by d leaves a point's offset across the view as it is and shortens its depth
// from z to z - d, so its projection grows as 1 / (z - d). It stays within the bound b (in normalised
// device units, b > 0 toward the offset's side) while z - d >= offset / (tan * b).
float Limit(float offset, float depth, float halfTan, float lowBound, float highBound) {
  if (offset == 0.0f) return std::numeric_limits<float>::infinity();
  const float bound = offset > 0.0f ? highBound : -lowBound;
  return depth - std::fabs(offset) / (halfTan * bound);
}

}  // namespace

float MaxApproach(const engine::Camera& camera, const glm::vec3& position, const glm::quat& rotation,
                  std::span<const glm::vec3> points, const engine::ViewportRect& area) {
  constexpr float kNone = std::numeric_limits<float>::infinity();
  if (camera.orthographic) return kNone;
  const float left = 2.0f * area.x - 1.0f, right = 2.0f * (area.x + area.width) - 1.0f;
  const float bottom = 2.0f * area.y - 1.0f, top = 2.0f * (area.y + area.height) - 1.0f;
  if (!(left < 0.0f && right > 0.0f && bottom < 0.0f && top > 0.0f)) {
    engine::Log::Warning("MaxApproach: the area must hold the viewport's centre; no travel allowed");
    return 0.0f;
  }
  // The projection's own scale, so the answer matches what is drawn whatever the field of view.
  const glm::mat4 projection = camera.ProjectionMatrix();
  const float tanX = 1.0f / projection[0][0], tanY = 1.0f / projection[1][1];
  const float nearPlane = std::max(FiniteOr(camera.nearClipPlane, 0.3f), 0.0f);
  const glm::vec3 right3 = rotation * glm::vec3(1, 0, 0), up3 = rotation * glm::vec3(0, 1, 0),
                  forward3 = rotation * glm::vec3(0, 0, 1);
  float room = kNone;
  for (const glm::vec3& point : points) {
    if (!IsFinite(point)) continue;
    const glm::vec3 local = point - position;
    const float x = glm::dot(local, right3), y = glm::dot(local, up3), z = glm::dot(local, forward3);
    room = std::min({room, z - nearPlane, Limit(x, z, tanX, left, right), Limit(y, z, tanY, bottom, top)});
  }
  return room;
}

std::vector<glm::vec3> DiscRim(const glm::vec3& centre, float radius, float thickness, int count) {
  std::vector<glm::vec3> rim;
  if (count < 3 || !(radius > 0.0f) || !std::isfinite(radius) || !IsFinite(centre)) return rim;
  // Corners of the polygon that circumscribes the circle, not points on the circle itself.
  constexpr float kTurn = 6.28318530718f;
  const float corner = radius / std::cos(kTurn / (2.0f * static_cast<float>(count)));
  const float height = std::isfinite(thickness) ? thickness : 0.0f;
  rim.reserve(static_cast<size_t>(count) * 2);
  for (int i = 0; i < count; ++i) {
    const float a = kTurn * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
    const glm::vec3 offset(corner * std::cos(a), 0.0f, corner * std::sin(a));
    rim.push_back(centre + offset);
    rim.push_back(centre + offset + glm::vec3(0.0f, height, 0.0f));
  }
  return rim;
}

}  // namespace hc::carving
