#pragma once
// Small guards the camera and time components share: configured rates, times and strengths come
// from authors, and one NaN in a camera's position would poison every later frame and every ray.
#include <algorithm>
#include <cmath>

#include <glm/vec3.hpp>

namespace hc::carving {

// The share of a gap to close this frame; NaN closes nothing.
inline float Clamp01(float value) {
  return value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

inline float FiniteOr(float value, float fallback) {
  return std::isfinite(value) ? value : fallback;
}

// A duration a tween can run for: negative and NaN mean "at once".
inline float SafeDuration(float seconds) {
  return seconds > 0.0f && std::isfinite(seconds) ? seconds : 0.0f;
}

inline bool IsFinite(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A shake strength with every unusable axis left still.
inline glm::vec3 FiniteStrength(const glm::vec3& v) {
  return {FiniteOr(v.x, 0.0f), FiniteOr(v.y, 0.0f), FiniteOr(v.z, 0.0f)};
}

}  // namespace hc::carving
