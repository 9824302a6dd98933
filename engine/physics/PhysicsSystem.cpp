#include "engine/physics/PhysicsSystem.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace hc::engine {

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<PhysicsWorld>()) {
  // Colliders and bodies woken before the system existed join now.
  if (!Engine::Exists()) return;
  for (Component* c : Engine::Current().AllComponents()) {
    if (!c->IsActiveAndEnabled()) continue;
    if (auto* body = dynamic_cast<Rigidbody*>(c)) world_->Add(*body);
  }
  for (Component* c : Engine::Current().AllComponents()) {
    if (!c->IsActiveAndEnabled()) continue;
    if (auto* collider = dynamic_cast<Collider*>(c)) world_->Add(*collider);
  }
}

PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem* PhysicsSystem::Current() {
  return Engine::Exists() ? Engine::Current().GetSystem<PhysicsSystem>() : nullptr;
}

void PhysicsSystem::OnFixedStep(float step) {
  world_->Step(step);
}

void PhysicsSystem::OnSceneUnloading(Scene& /*scene*/) {
  // Everything of the old scene leaves at once; no one is told about overlaps ending with it.
  world_->ClearPendingExits();
  world_->SetQuietRemoval(true);
}

void PhysicsSystem::OnSceneLoaded(Scene& /*scene*/) {
  world_->SetQuietRemoval(false);
  world_->Sync();
  world_->Optimize();
}

glm::vec3 PhysicsSystem::Gravity() const {
  return world_->Gravity();
}
void PhysicsSystem::SetGravity(const glm::vec3& gravity) {
  world_->SetGravity(gravity);
}
void PhysicsSystem::SetTriggerSearch(TriggerSearch search) {
  world_->SetTriggerSearch(search);
}

std::optional<RaycastHit> PhysicsSystem::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, std::uint32_t layerMask,
                                                 QueryTriggers triggers) {
  return world_->Raycast(origin, direction, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> PhysicsSystem::SphereCast(const glm::vec3& origin, float radius,
                                                    const glm::vec3& direction, float maxDistance,
                                                    std::uint32_t layerMask, QueryTriggers triggers) {
  return world_->SphereCast(origin, radius, direction, maxDistance, layerMask, triggers);
}

int PhysicsSystem::ColliderCount() const {
  return world_->ColliderCount();
}
int PhysicsSystem::BodyCount() const {
  return world_->BodyCount();
}
int PhysicsSystem::OverlapCount() const {
  return world_->OverlapCount();
}

}  // namespace hc::engine
