#include "engine/physics/PhysicsSystem.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace hc::engine {

PhysicsSystem::PhysicsSystem() : _world(std::make_unique<PhysicsWorld>()) {
  // Colliders and bodies woken before the system existed join now.
  if (!Engine::Exists()) return;
  for (Component* c : Engine::Current().AllComponents()) {
    if (!c->IsActiveAndEnabled()) continue;
    if (auto* body = dynamic_cast<Rigidbody*>(c)) _world->Add(*body);
  }
  for (Component* c : Engine::Current().AllComponents()) {
    if (!c->IsActiveAndEnabled()) continue;
    if (auto* collider = dynamic_cast<Collider*>(c)) _world->Add(*collider);
  }
}

PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem* PhysicsSystem::Current() {
  return Engine::TryGetSystem<PhysicsSystem>();
}

void PhysicsSystem::OnFixedStep(float step) {
  _world->Step(step);
}

void PhysicsSystem::OnSceneUnloading(Scene& /*scene*/) {
  // Everything of the old scene leaves at once; no one is told about overlaps ending with it.
  _world->ClearPendingExits();
  _world->SetQuietRemoval(true);
}

void PhysicsSystem::OnSceneLoaded(Scene& /*scene*/) {
  _world->SetQuietRemoval(false);
  _world->Sync();
  // Only for a scene that brought colliders of its own: a rebuild would otherwise just sort the
  // leaves of the pieces the old scene left to the tree.
  if (_world->BuiltSinceOptimize() > 0) _world->Optimize();
}

glm::vec3 PhysicsSystem::Gravity() const {
  return _world->Gravity();
}
void PhysicsSystem::SetGravity(const glm::vec3& gravity) {
  _world->SetGravity(gravity);
}
void PhysicsSystem::SetTriggerSearch(TriggerSearch search) {
  _world->SetTriggerSearch(search);
}
void PhysicsSystem::SetBuildBudget(int perStep) {
  _world->SetBuildBudget(perStep);
}

std::optional<RaycastHit> PhysicsSystem::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, std::uint32_t layerMask,
                                                 QueryTriggers triggers) {
  return _world->Raycast(origin, direction, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> PhysicsSystem::SphereCast(const glm::vec3& origin, float radius,
                                                    const glm::vec3& direction, float maxDistance,
                                                    std::uint32_t layerMask, QueryTriggers triggers) {
  return _world->SphereCast(origin, radius, direction, maxDistance, layerMask, triggers);
}

int PhysicsSystem::ColliderCount() const {
  return _world->ColliderCount();
}
int PhysicsSystem::BodyCount() const {
  return _world->BodyCount();
}
int PhysicsSystem::OverlapCount() const {
  return _world->OverlapCount();
}
int PhysicsSystem::PendingBuildCount() const {
  return _world->PendingBuildCount();
}

}  // namespace hc::engine
