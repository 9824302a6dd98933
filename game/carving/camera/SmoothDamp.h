#pragma once
// Critically damped smoothing toward a moving goal: fast at first, settling without overshoot,
// with no speed limit. `velocity` is the caller's state between frames.
#include <glm/vec3.hpp>

namespace hc::carving {

// A smoothing time of zero or less (or NaN) jumps to the goal; a frame time of zero or less
// (or NaN) leaves everything as it was.
glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& goal, glm::vec3& velocity, float smoothTime,
                     float deltaTime);

}  // namespace hc::carving
