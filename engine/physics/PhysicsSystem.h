#pragma once
// The physics engine system: owns the world of the loaded scenes, steps it in the fixed step, and
// delivers trigger callbacks right after (before FixedUpdate).
//
// Trigger events, per pair of colliders where one is a trigger and one side has a Rigidbody:
//   OnTriggerEnter once when the overlap starts, OnTriggerStay every following step, OnTriggerExit
//   once when it ends; to every active and enabled component on both objects (and on the body's
//   object when the body sits on a parent), each told about the other collider.
//   A moving body's colliders are tested along their whole path of the step, so a fast drag enters
//   (and, having left, exits) every trigger it passed, in path order.
//   When a collider is disabled or its object deactivated, its overlaps end quietly on its own side;
//   each partner still in the world gets one OnTriggerExit at the next step, so counts kept by the
//   partner stay right. A destroyed collider ends its overlaps without any callback (nothing would
//   be left to pass). An unloading scene ends its overlaps without any callback.
#include <cstdint>
#include <memory>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/physics/Physics.h"

namespace hc::engine {

class PhysicsWorld;

class PhysicsSystem : public EngineSystem {
 public:
  // How moving colliders find their trigger partners. The tree is the real thing; the linear scan
  // tests every collider in the world and is kept as the reference the tree is checked against.
  enum class TriggerSearch { Tree, LinearScan };

  PhysicsSystem();
  ~PhysicsSystem() override;

  const char* SystemName() const override { return "physics"; }
  void OnFixedStep(float step) override;
  void OnSceneUnloading(Scene& scene) override;
  void OnSceneLoaded(Scene& scene) override;

  glm::vec3 Gravity() const;
  void SetGravity(const glm::vec3& gravity);  // default (0, -9.81, 0)
  void SetTriggerSearch(TriggerSearch search);
  // Static triggers a fixed step builds at most (0: all); the rest wait for later steps.
  void SetBuildBudget(int perStep);

  std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                    std::uint32_t layerMask, QueryTriggers triggers);
  std::optional<RaycastHit> SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                       float maxDistance, std::uint32_t layerMask, QueryTriggers triggers);

  // Colliders and bodies currently in the world; for tests and diagnostics.
  int ColliderCount() const;
  int BodyCount() const;
  int OverlapCount() const;
  int PendingBuildCount() const;

  // The running engine's physics system, or nullptr.
  static PhysicsSystem* Current();
  PhysicsWorld& World() { return *_world; }

 private:
  std::unique_ptr<PhysicsWorld> _world;
};

}  // namespace hc::engine
