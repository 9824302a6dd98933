/*
 * Static front for game code that looks up the running physics on each call and forwards to it,
 * holding no state of its own. Casts go through PhysicsSystem and log an error when it is absent;
 * the other calls go straight to PhysicsWorld and quietly do nothing without one.
 */
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace hc::engine {
namespace {
// Logs on every failed lookup, so a cast repeated each frame repeats the error.
PhysicsSystem* System() {
  PhysicsSystem* system = PhysicsSystem::Current();
  if (!system) Log::Error("Physics query without a physics system; nothing is hit");
  return system;
}
}  // namespace

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, std::uint32_t layerMask,
                                           QueryTriggers triggers) {
  PhysicsSystem* system = System();
  // No system reads as a miss to the caller; only the log tells the two apart.
  if (!system) return std::nullopt;
  return system->Raycast(origin, direction, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::SphereCast(const glm::vec3& origin, float radius,
                                              const glm::vec3& direction, float maxDistance,
                                              std::uint32_t layerMask, QueryTriggers triggers) {
  PhysicsSystem* system = System();
  if (!system) return std::nullopt;
  return system->SphereCast(origin, radius, direction, maxDistance, layerMask, triggers);
}

}  // namespace hc::engine

namespace hc::engine {

void Physics::SyncTransforms() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->Sync();
}

int Physics::PendingBuildCount() {
  PhysicsWorld* world = PhysicsWorld::Current();
  // Zero without a world, so a loading that waits for the count to reach zero is not held up.
  return world ? world->PendingBuildCount() : 0;
}

void Physics::MarkJumped(Transform& root) {
  PhysicsWorld* world = PhysicsWorld::Current();
  if (!world) return;
  // Marks each collider found separately, as the world tracks jumps per collider and not per
  // object.
  for (Collider* collider : root.GetGameObject().GetComponentsInChildren<Collider>(true))
    world->MarkJumped(*collider);
}

}  // namespace hc::engine
