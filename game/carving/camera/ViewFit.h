#pragma once
// How far a camera may travel along its view direction while every given world point stays inside
// an area of its viewport. The zooming camera uses it so the whole cookie stays on screen, on
// narrow screens too.
#include <span>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Camera.h"

namespace hc::carving {

// World units along the view direction of a camera at `position` turned by `rotation` (it looks
// along +Z), with `camera`'s projection: positive is toward the points, negative means it has to
// back off that far before they all fit. `area` is in viewport fractions and must hold the
// viewport's centre. Orthographic cameras, an empty list and non-finite points set no limit
// (+infinity); an area without the centre allows no travel at all (0).
float MaxApproach(const engine::Camera& camera, const glm::vec3& position, const glm::quat& rotation,
                  std::span<const glm::vec3> points, const engine::ViewportRect& area);

// Points around a flat disc lying on the ground plane (its top and bottom rims), spaced so that the
// polygon they make holds the whole disc: what MaxApproach needs to keep a cookie in view.
std::vector<glm::vec3> DiscRim(const glm::vec3& centre, float radius, float thickness, int count = 32);

}  // namespace hc::carving
