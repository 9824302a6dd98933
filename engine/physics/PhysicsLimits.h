#pragma once
// The sizes and places Bullet is trusted with. Bullet works in single precision and squares and
// sums coordinates in its trees, hulls and GJK; a sphere of radius 1e20 overflowed them into a
// corrupted heap, and one NaN poisons a whole broadphase tree. So every length, point and scale
// is checked on its way in: finite and within a thousand kilometres, where this game measures
// pieces in centimetres.
#include <cmath>

#include <glm/vec3.hpp>

namespace hc::engine {

struct PhysicsLimits {
  static constexpr float kMaxExtent = 1e6f;

  // A size: finite, not negative, at most kMaxExtent.
  static bool UsableLength(float v) { return v >= 0.0f && v <= kMaxExtent; }
  // A place or an offset: every coordinate finite and within kMaxExtent of the origin.
  static bool UsablePoint(const glm::vec3& p) {
    return std::abs(p.x) <= kMaxExtent && std::abs(p.y) <= kMaxExtent && std::abs(p.z) <= kMaxExtent;
  }
  static bool UsableScale(const glm::vec3& s) {
    return UsableLength(s.x) && UsableLength(s.y) && UsableLength(s.z);
  }
};

}  // namespace hc::engine
