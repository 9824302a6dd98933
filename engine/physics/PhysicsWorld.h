#pragma once
// Internal to engine/physics: the Bullet side of the physics system. Only this folder's sources
// include it, so no Bullet header reaches game code.
//
// Two Bullet worlds: the dynamics world holds the rigid bodies and the static solid colliders (what
// needs contact response), the query world holds one object per collider (what rays, sphere casts
// and trigger searches look at). Keeping the thousands of resting cookie pieces out of the dynamics
// world is what keeps a step cheap: Bullet walks every object of its dynamics world each step, but
// only touches the query world's tree where something looks.
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace hc::engine {

class Transform;

struct Pose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
  bool operator==(const Pose&) const = default;
};

struct BodyProxy;

struct ColliderProxy {
  Collider* collider = nullptr;
  Handle<Collider> handle;
  std::uint32_t id = 0;                     // never reused, so pair keys of removed colliders can't come back
  std::unique_ptr<btCollisionShape> shape;  // null when the shape is unusable
  std::unique_ptr<btCollisionObject> query;        // in the query world
  std::unique_ptr<btCollisionObject> staticSolid;  // in the dynamics world, solid colliders without a body
  BodyProxy* body = nullptr;
  Pose pose;                     // object pose the shape was last placed at
  btVector3 sweepFrom{0, 0, 0};  // shape origin at the end of the previous trigger search
  bool jumped = false;           // moved by a jump: the next search starts where it is now
  btTransform relative = btTransform::getIdentity();  // place in the body's compound
  int index = 0;                                      // slot in the world's list
  bool trigger = false;
  bool needsBuild = true;
  bool poseDirty = false;
  bool inMoverList = false;
  bool inCompound = false;
  bool poseRefused = false;  // out of the PhysicsLimits: out of Bullet until it is back
};

struct BodyProxy {
  Rigidbody* rigidbody = nullptr;
  Handle<Rigidbody> handle;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btEmptyShape> empty;
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderProxy*> parts;  // every collider moving with this body, triggers included
  Pose pose;
  bool needsBuild = true;
  bool dynamic = false;
  bool poseRefused = false;  // out of the PhysicsLimits: no Bullet body until it is back
};

// One trigger event waiting for delivery.
struct TriggerEvent {
  enum class Kind { Enter, Stay, Exit };
  Kind kind;
  Handle<Collider> a, b;
  std::uint32_t idA = 0, idB = 0;  // which registration of each collider the event is about
  bool oneSided = false;           // only `a` hears it: `b` left the world
};

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world colliders register with; null when no PhysicsSystem exists.
  static PhysicsWorld* Current();
  static ColliderProxy* ProxyOf(const Collider& collider);
  static BodyProxy* ProxyOf(const Rigidbody& body);

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  void MarkShapeChanged(Collider& collider);
  void MarkJumped(Collider& collider);
  void MarkBodyChanged(Rigidbody& body);
  void NoteMoved(Transform& transform);

  void Step(float step);
  void SetQuietRemoval(bool quiet) { _quietRemoval = quiet; }
  void ClearPendingExits();
  void Optimize();

  glm::vec3 Gravity() const { return _gravity; }
  void SetGravity(const glm::vec3& gravity);
  void SetTriggerSearch(PhysicsSystem::TriggerSearch search) { _search = search; }

  std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                    std::uint32_t layerMask, QueryTriggers triggers);
  std::optional<RaycastHit> SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                       float maxDistance, std::uint32_t layerMask, QueryTriggers triggers);

  int ColliderCount() const { return static_cast<int>(_colliders.size()); }
  int BodyCount() const { return static_cast<int>(_bodies.size()); }
  int OverlapCount() const { return static_cast<int>(_overlaps.size()); }
  int BuiltSinceOptimize() const { return _builtSinceOptimize; }
  // Colliders added or changed that are not in Bullet yet.
  int PendingBuildCount() const { return static_cast<int>(_pendingBuild.size()); }

  // Brings Bullet in line with the scene: shapes, bodies, poses moved by code. Everything pending
  // is built; queries and explicit syncs use this.
  void Sync();
  // How many static triggers a fixed step builds at most (0: no limit). See Sync(int).
  void SetBuildBudget(int perStep) { _buildBudget = perStep < 0 ? 0 : perStep; }

 private:
  struct Overlap {
    Handle<Collider> a, b;
    std::uint32_t idA, idB;
  };

  // As Sync(), but static triggers past the first `budget` wait for a later step: nothing but
  // a moving collider's trigger search or a query can notice one, and those build it first.
  void Sync(int budget);
  // A static trigger with nothing solid of an older build still in the dynamics world.
  static bool Deferrable(const ColliderProxy& p) {
    return !p.body && !p.staticSolid && p.collider->IsTrigger();
  }
  void BuildPending(int budget);
  void BuildPendingInReach();
  void DrainMoves();
  void SetAttachment(ColliderProxy& p, BodyProxy* body);
  void MarkRebuild(ColliderProxy& p);
  float ReachOfWorld(const glm::vec3& origin);
  void BuildCollider(ColliderProxy& p);
  bool Placeable(ColliderProxy& p, const Pose& pose) const;
  void BuildBody(BodyProxy& b);
  void PlaceCollider(ColliderProxy& p);
  void DropColliderObjects(ColliderProxy& p, bool later = false);
  void RemoveDoomed(std::size_t most);
  void DropBody(BodyProxy& b);
  void SyncBodies();
  void WriteBackBodies();
  void FindContacts(std::vector<TriggerEvent>& events);
  void Deliver(const std::vector<TriggerEvent>& events);
  void EndOverlapsOf(ColliderProxy& p);
  bool MayPair(const ColliderProxy& mover, const ColliderProxy& other) const;
  float EntryFraction(const ColliderProxy& mover, const btTransform& from, const btVector3& motion,
                      const ColliderProxy& other) const;
  void RefreshMovers();

  // Bullet's contact and algorithm pools, sized for the few contacts a frame of this game has.
  static btDefaultCollisionConstructionInfo PoolSizes();
  btDefaultCollisionConfiguration _config{PoolSizes()};
  btCollisionDispatcher _dynamicsDispatcher{&_config};
  btCollisionDispatcher _queryDispatcher{&_config};
  btDbvtBroadphase _dynamicsBroadphase;
  btDbvtBroadphase _queryBroadphase;
  btSequentialImpulseConstraintSolver _solver;
  std::unique_ptr<btDiscreteDynamicsWorld> _dynamics;
  std::unique_ptr<btCollisionWorld> _query;

  std::vector<std::unique_ptr<ColliderProxy>> _colliders;
  std::vector<std::unique_ptr<BodyProxy>> _bodies;
  std::vector<ColliderProxy*> _pendingBuild;
  std::vector<ColliderProxy*> _pendingPose;
  std::vector<ColliderProxy*> _movers;
  std::vector<Handle<Transform>> _moved;
  std::unordered_map<std::uint64_t, Overlap> _overlaps;
  std::vector<TriggerEvent> _pendingExits;
  // Query objects of removed colliders, still in the query tree but answering no search (their
  // user pointer is cleared). A scene's end removes thousands of pieces at once; taking them out
  // of the tree a few hundred a step keeps that out of any one frame.
  struct Doomed {
    std::unique_ptr<btCollisionObject> object;
    std::unique_ptr<btCollisionShape> shape;
  };
  std::vector<Doomed> _doomed;
  glm::vec3 _gravity{0.0f, -9.81f, 0.0f};
  PhysicsSystem::TriggerSearch _search = PhysicsSystem::TriggerSearch::Tree;
  std::uint32_t _nextId = 1;
  int _builtSinceOptimize = 0;
  // A cookie brings about two thousand trigger pieces at once; built all in one step they were
  // the longest frame of a level's start. A hundred take about a tenth of a millisecond.
  int _buildBudget = 128;
  bool _optimizeDue = false;  // a spread batch is in; the tree is rebuilt at the next sync
  bool _moversDirty = true;
  bool _quietRemoval = false;
};

// Shared shape helpers (ShapeFactory.cpp). A shape whose scaled sizes or points leave the
// PhysicsLimits is not made (null), and a pose that isn't UsablePose is never handed to Bullet.
std::unique_ptr<btCollisionShape> MakeBulletShape(const Collider::Shape& shape, const glm::vec3& scale);
bool UsablePose(const Pose& pose);
Pose ReadPose(const Transform& transform);
btTransform ShapeTransform(const Pose& pose, const glm::vec3& center);
btVector3 ToBt(const glm::vec3& v);
glm::vec3 ToGlm(const btVector3& v);

}  // namespace hc::engine
