#pragma once
// Scene queries for game code: ray and sphere casts with layer masks. They go to the engine's
// PhysicsSystem; without one they log an error and find nothing.
//
// Layers are the objects' layers (0..31); a mask has bit `1 << layer` set for each layer it
// accepts. Triggers are skipped unless QueryTriggers::Collide is passed. Poses moved by code since
// the last fixed step are seen, as are colliders enabled since then.
#include <cstdint>
#include <limits>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/physics/RaycastHit.h"

namespace hc::engine {

class Transform;

enum class QueryTriggers { Ignore, Collide };

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static constexpr std::uint32_t kAllLayers = 0xffffffffu;

  static constexpr std::uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }

  // The nearest collider hit by the ray, within maxDistance (kInfinity for no limit). A zero or
  // non-finite direction, or a negative distance, finds nothing.
  static std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance = kInfinity,
                                           std::uint32_t layerMask = kAllLayers,
                                           QueryTriggers triggers = QueryTriggers::Ignore);

  // The first collider a sphere of `radius` touches while its centre moves from origin along
  // direction for maxDistance. Colliders the sphere already overlaps at the origin are ignored.
  static std::optional<RaycastHit> SphereCast(const glm::vec3& origin, float radius,
                                              const glm::vec3& direction, float maxDistance = kInfinity,
                                              std::uint32_t layerMask = kAllLayers,
                                              QueryTriggers triggers = QueryTriggers::Ignore);

  // The colliders under `root` were just moved by a jump, not a drag (a tool placed where a finger
  // touches down): their next contact search starts at where they are now instead of sweeping
  // the path from where they were.
  static void MarkJumped(Transform& root);

  // Builds what the next step would: colliders added or changed since, and poses moved by code.
  // Everything pending is built at once, whatever the step's budget.
  static void SyncTransforms();

  // Colliders that joined or changed and are not in the world yet. A fixed step builds a hundred
  // or so static triggers at most and leaves the rest to the following steps (a query, or a
  // moving collider coming near, builds what it needs first), so a loading that brings thousands
  // of pieces spreads their building over frames by waiting for this to reach zero.
  static int PendingBuildCount();
};

}  // namespace hc::engine
