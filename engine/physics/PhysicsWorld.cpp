/*
 * Keeps two Bullet worlds in line with the scene: one simulates rigid bodies against static solid
 * colliders, the other holds the built colliders as plain objects for casts and trigger searches.
 * Registration mostly sets dirty flags and fills pending lists; Sync turns these into Bullet
 * objects and runs at the start of a step and before a cast. A step then simulates, writes poses
 * back to the transforms, re-places the colliders that belong to bodies, searches their paths for
 * trigger partners and delivers the callbacks last. Trigger events carry handles and ids instead
 * of proxy pointers, because a callback may remove or destroy what a later event names.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/physics/SweptShape.h"

namespace hc::engine {
namespace {

// Set by the newest world and cleared only by the world it still points at, so destroying an older
// world leaves the newer one connected to the move hook.
PhysicsWorld* g_world = nullptr;

// Largest leaf group the broadphase rebuild still pairs up bottom-up.
constexpr int kTopDownLeafGroup = 4;

void HookMoved(Transform& transform) {
  if (g_world) g_world->NoteMoved(transform);
}

// Query objects never make broadphase pairs of their own: nothing steps the query world, and
// thousands of touching cookie pieces would otherwise fill its pair cache for nothing.
constexpr int kQueryGroup = 1;
// A mask of 0 fails Bullet's pair filter. Casts still see these objects, because both result
// callbacks below override needsCollision and ignore group and mask.
constexpr int kQueryMask = 0;
// Each halving cuts the interval 0 to 1 in two, so ten of them place an entry within 1/1024 of the
// step's path, about 1 cm on a 10 unit move.
constexpr int kBisections = 10;
// How many removed pieces leave the query tree per step: about a tenth of a millisecond.
constexpr std::size_t kDoomedPerStep = 256;

// The smaller id goes into the high half, so a pair has one key whichever side found it: (7, 3)
// and (3, 7) both give 3 << 32 | 7.
std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
  if (a > b) std::swap(a, b);
  return (static_cast<std::uint64_t>(a) << 32) | b;
}

bool Finite(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The cast is unchecked and p.shape must be set. Callers test query or shape first; BuildCollider
// sets query only after it has a shape.
const btConvexShape& Convex(const ColliderProxy& p) {
  return static_cast<const btConvexShape&>(*p.shape);
}

// Gives null for a removed collider's query object that still waits in the tree, since
// DropColliderObjects clears its user pointer. Searches pass over such objects because of this.
ColliderProxy* ProxyOfObject(const btCollisionObject* object) {
  return object ? static_cast<ColliderProxy*>(object->getUserPointer()) : nullptr;
}

// The trigger flag is the one captured at the last build, while the layer is read from the
// collider on every call, so a layer change needs no rebuild to take effect.
bool Accepts(const ColliderProxy* p, std::uint32_t mask, QueryTriggers triggers) {
  if (!p || !p->collider) return false;
  if (p->trigger && triggers == QueryTriggers::Ignore) return false;
  return (Physics::LayerBit(p->collider->Layer()) & mask) != 0;
}

struct FilteredRay : btCollisionWorld::ClosestRayResultCallback {
  FilteredRay(const btVector3& from, const btVector3& to, std::uint32_t mask, QueryTriggers triggers)
      : ClosestRayResultCallback(from, to), _mask(mask), _triggers(triggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Accepts(ProxyOfObject(static_cast<const btCollisionObject*>(proxy->m_clientObject)), _mask,
                   _triggers);
  }
  std::uint32_t _mask;
  QueryTriggers _triggers;
};

struct FilteredSweep : btCollisionWorld::ClosestConvexResultCallback {
  FilteredSweep(const btConvexShape& cast, const btTransform& from, const btTransform& to, std::uint32_t mask,
                QueryTriggers triggers)
      : ClosestConvexResultCallback(from.getOrigin(), to.getOrigin()),
        _cast(cast),
        _from(from),
        _mask(mask),
        _triggers(triggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Accepts(ProxyOfObject(static_cast<const btCollisionObject*>(proxy->m_clientObject)), _mask,
                   _triggers);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    // What the sphere already sits in doesn't block its way out.
    const btCollisionObject* object = result.m_hitCollisionObject;
    const auto* shape = static_cast<const btConvexShape*>(object->getCollisionShape());
    // Returning the fraction unchanged tells Bullet that this object gave no closer hit, so the
    // sweep goes on and can still report something farther along.
    if (ConvexOverlap(_cast, _from, *shape, object->getWorldTransform())) return m_closestHitFraction;
    return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
  }
  const btConvexShape& _cast;
  btTransform _from;
  std::uint32_t _mask;
  QueryTriggers _triggers;
};

struct Collect : btBroadphaseAabbCallback {
  explicit Collect(std::vector<ColliderProxy*>& out) : _out(out) {}
  bool process(const btBroadphaseProxy* proxy) override {
    if (ColliderProxy* p = ProxyOfObject(static_cast<const btCollisionObject*>(proxy->m_clientObject)))
      _out.push_back(p);
    return true;
  }
  std::vector<ColliderProxy*>& _out;
};

// The live body of the object itself, if it has one in the world.
BodyProxy* OwnBody(const GameObject& object) {
  for (const Rigidbody* body : object.InPhysicsWorld().bodies)
    if (PhysicsWorld::ProxyOf(*body)) return PhysicsWorld::ProxyOf(*body);
  return nullptr;
}

// The live body a collider on `transform` moves with: the nearest one up the hierarchy.
BodyProxy* NearestBody(const Transform& transform) {
  // Starts at the transform itself, so a body on the collider's own object wins over one on a
  // parent.
  for (const Transform* t = &transform; t; t = t->Parent())
    if (BodyProxy* body = OwnBody(t->GetGameObject())) return body;
  return nullptr;
}

// Compares with Bullet's small tolerance. The relative transform is computed anew in each sync,
// and an exact test would take rounding noise for movement and rebuild the body.
bool SameTransform(const btTransform& a, const btTransform& b) {
  for (int i = 0; i < 3; ++i)
    if (!(a.getBasis()[i] - b.getBasis()[i]).fuzzyZero()) return false;
  return (a.getOrigin() - b.getOrigin()).fuzzyZero();
}

// The radius of a sphere around the shape's centre that holds it however it is turned, padded
// for Bullet's margins.
float BoundingRadius(const Collider::Shape& shape, const glm::vec3& scale) {
  // Example: a box of size (2, 2, 1) has a diagonal of 3 and so a radius of 1.5. A largest scale
  // of 2 makes that 3, and the padding 3.013. Using the largest axis for every direction can only
  // overestimate, which costs an early build but misses nothing.
  float r = 0.0f;
  switch (shape.kind) {
    case Collider::Shape::Kind::Box:
      r = 0.5f * glm::length(shape.size);
      break;
    case Collider::Shape::Kind::Sphere:
      r = shape.radius;
      break;
    case Collider::Shape::Kind::Capsule:
      r = std::max(0.5f * shape.height, shape.radius);
      break;
    case Collider::Shape::Kind::Convex:
      if (shape.points)
        for (const glm::vec3& p : *shape.points) r = std::max(r, glm::length(p));
      break;
  }
  r *= std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
  return r * 1.001f + 0.01f;
}

// Leaves out the pose's scale, which is built into the collider shapes. btQuaternion takes w last,
// while glm::quat takes it first.
btTransform BodyTransform(const Pose& pose) {
  const glm::quat& q = pose.rotation;
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBt(pose.position));
}

}  // namespace

btDefaultCollisionConstructionInfo PhysicsWorld::PoolSizes() {
  // Bullet's 4,096 of each are 6 MB held from start-up; a pool that runs out falls back to the heap,
  // so a scene with many more contacts only pays a little speed.
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

PhysicsWorld::PhysicsWorld() {
  if (g_world) Log::Error("A second physics world was created; the newest one gets the colliders");
  g_world = this;
  // Skips the pair search Bullet's tree otherwise runs on each insertion; its results would be of
  // no use in a world that is not stepped.
  _queryBroadphase.m_deferedcollide = true;
  _dynamics = std::make_unique<btDiscreteDynamicsWorld>(&_dynamicsDispatcher, &_dynamicsBroadphase, &_solver,
                                                        &_config);
  _dynamics->setGravity(ToBt(_gravity));
  // Stops Bullet from refreshing the box of every object in each step, so code that moves a static
  // object has to call updateSingleAabb itself, as PlaceCollider does.
  _dynamics->setForceUpdateAllAabbs(false);
  _query = std::make_unique<btCollisionWorld>(&_queryDispatcher, &_queryBroadphase, &_config);
  _query->setForceUpdateAllAabbs(false);
  Transform::SetMoveHook(&HookMoved);
}

PhysicsWorld::~PhysicsWorld() {
  RemoveDoomed(_doomed.size());
  // Bodies go before colliders because their compounds point at shapes the colliders own. DropBody
  // also clears inCompound, so the collider loop below has no body left to drop.
  for (auto& b : _bodies) {
    DropBody(*b);
    if (b->rigidbody) {
      b->rigidbody->_proxy = nullptr;
      std::erase(b->rigidbody->GetGameObject().InPhysicsWorld().bodies, b->rigidbody);
    }
  }
  for (auto& p : _colliders) {
    DropColliderObjects(*p);
    p->collider->_proxy = nullptr;
    std::erase(p->collider->GetGameObject().InPhysicsWorld().colliders, p->collider);
  }
  if (g_world == this) {
    g_world = nullptr;
    Transform::SetMoveHook(nullptr);
  }
}

PhysicsWorld* PhysicsWorld::Current() {
  return g_world;
}
ColliderProxy* PhysicsWorld::ProxyOf(const Collider& collider) {
  return collider._proxy;
}
BodyProxy* PhysicsWorld::ProxyOf(const Rigidbody& body) {
  return body._proxy;
}

// ----- registration -----

void PhysicsWorld::Add(Collider& collider) {
  if (collider._proxy) return;
  auto proxy = std::make_unique<ColliderProxy>();
  ColliderProxy& p = *proxy;
  p.collider = &collider;
  p.handle.Reset(&collider);
  // Ids rise in joining order, and a collider that leaves and comes back gets a new one. InWorld
  // uses this to tell the two stays apart, and FindContacts breaks ties with it.
  p.id = _nextId++;
  p.index = static_cast<int>(_colliders.size());
  collider._proxy = &p;
  collider.GetGameObject().InPhysicsWorld().colliders.push_back(&collider);
  _colliders.push_back(std::move(proxy));
  _pendingBuild.push_back(&p);
  SetAttachment(p, NearestBody(collider.GetTransform()));
}

void PhysicsWorld::Remove(Collider& collider) {
  ColliderProxy* p = collider._proxy;
  if (!p) return;
  // Must come first: the exits queued for the partners need this proxy's id and handle, which are
  // gone once the proxy is freed at the end.
  EndOverlapsOf(*p);
  if (p->body) {
    std::erase(p->body->parts, p);
    // The compound holds a raw pointer to this collider's shape, so the body leaves the simulation
    // before the shape is given up. The next SyncBodies rebuilds it from the remaining parts.
    if (p->inCompound) DropBody(*p->body);
    p->body->needsBuild = true;
    _moversDirty = true;
  }
  DropColliderObjects(*p, true);
  // The lists hold raw proxy pointers, so the proxy has to leave each one before it is freed. The
  // flags say whether it is in a list and spare a linear search when it is not.
  if (p->needsBuild) std::erase(_pendingBuild, p);
  if (p->poseDirty) std::erase(_pendingPose, p);
  if (p->inMoverList) std::erase(_movers, p);
  collider._proxy = nullptr;
  std::erase(collider.GetGameObject().InPhysicsWorld().colliders, &collider);
  const int index = p->index;
  // Removal in constant time: with five colliders, removing index 1 moves the one at 4 into its
  // place, sets that one's index to 1 and pops the end. The pop frees the proxy, so nothing may
  // use p after it. Removing the last entry swaps it with itself.
  std::swap(_colliders[static_cast<size_t>(index)], _colliders.back());
  _colliders[static_cast<size_t>(index)]->index = index;
  _colliders.pop_back();
}

void PhysicsWorld::Add(Rigidbody& rigidbody) {
  if (rigidbody._proxy) return;
  auto proxy = std::make_unique<BodyProxy>();
  BodyProxy& b = *proxy;
  b.rigidbody = &rigidbody;
  b.handle.Reset(&rigidbody);
  rigidbody._proxy = &b;
  rigidbody.GetGameObject().InPhysicsWorld().bodies.push_back(&rigidbody);
  _bodies.push_back(std::move(proxy));
  _moversDirty = true;
  // Colliders below now move with this body, up to any body of their own further down.
  std::vector<Transform*> stack{&rigidbody.GetTransform()};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    const PhysicsMembers& members = t->GetGameObject().InPhysicsWorld();
    // Skipping an object here also skips its children, which belong to that nearer body. The
    // starting object is exempt, because the new body itself sits there.
    if (t != &rigidbody.GetTransform() && OwnBody(t->GetGameObject())) continue;
    for (Collider* col : members.colliders)
      if (col->_proxy) SetAttachment(*col->_proxy, &b);
    for (Transform* child : t->Children()) stack.push_back(child);
  }
}

void PhysicsWorld::Remove(Rigidbody& rigidbody) {
  BodyProxy* b = rigidbody._proxy;
  if (!b) return;
  DropBody(*b);
  // Cleared before the parts look for a new body; otherwise NearestBody would find the one being
  // removed and attach them to it again.
  rigidbody._proxy = nullptr;
  std::erase(rigidbody.GetGameObject().InPhysicsWorld().bodies, &rigidbody);
  // A copy, because SetAttachment erases from b->parts while the loop runs.
  const std::vector<ColliderProxy*> parts = b->parts;
  for (ColliderProxy* p : parts) SetAttachment(*p, NearestBody(p->collider->GetTransform()));
  std::erase_if(_bodies, [b](const std::unique_ptr<BodyProxy>& x) { return x.get() == b; });
  _moversDirty = true;
}

// Keeps p.body and the parts list of that body in agreement; changes of body go through here. The
// old body is dropped if its compound holds the collider's shape, and both bodies are marked for
// rebuild. Passing null makes the collider static.
void PhysicsWorld::SetAttachment(ColliderProxy& p, BodyProxy* body) {
  if (p.body == body) return;
  if (p.body) {
    std::erase(p.body->parts, &p);
    if (p.inCompound) DropBody(*p.body);
    p.body->needsBuild = true;
  }
  p.body = body;
  if (body) {
    body->parts.push_back(&p);
    body->needsBuild = true;
  }
  // A static solid object has to go, or appear.
  MarkRebuild(p);
  _moversDirty = true;
}

// The flag also means that the proxy already waits in _pendingBuild, so however many changes
// arrive before a sync, it is listed and built once.
void PhysicsWorld::MarkRebuild(ColliderProxy& p) {
  if (p.needsBuild) return;
  p.needsBuild = true;
  _pendingBuild.push_back(&p);
}

void PhysicsWorld::MarkShapeChanged(Collider& collider) {
  ColliderProxy* p = collider._proxy;
  if (!p) return;
  MarkRebuild(*p);
  if (p->body) p->body->needsBuild = true;
}

// The next trigger search starts this collider's path at its end position, so a teleport from x =
// 0 to x = 50 doesn't enter the triggers in between. The mark is used up by that one search.
void PhysicsWorld::MarkJumped(Collider& collider) {
  if (ColliderProxy* p = collider._proxy) p->jumped = true;
}

void PhysicsWorld::MarkBodyChanged(Rigidbody& rigidbody) {
  // The component's own velocity is current (set by its setters and after every step), so the
  // rebuilt body starts from it.
  if (BodyProxy* b = rigidbody._proxy) b->needsBuild = true;
}

// Only queues the transform; the work waits for DrainMoves. A handle is kept because the object
// may be destroyed before then.
void PhysicsWorld::NoteMoved(Transform& transform) {
  _moved.emplace_back(&transform);
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
  if (!PhysicsLimits::UsablePoint(gravity)) {
    Log::Warning("Physics gravity must be finite and within 1e6; kept the old value");
    return;
  }
  _gravity = gravity;
  _dynamics->setGravity(ToBt(gravity));
  // Bodies carry their own gravity and opt out of the world's, so the call above doesn't reach
  // them; the rebuild hands them the new value.
  for (auto& b : _bodies) b->needsBuild = true;
}

// ----- building Bullet objects -----

void PhysicsWorld::DropColliderObjects(ColliderProxy& p, bool later) {
  if (p.inCompound && p.body) DropBody(*p.body);
  // What is solid leaves at once: a body must not touch a collider that is gone.
  if (p.staticSolid) _dynamics->removeCollisionObject(p.staticSolid.get());
  p.staticSolid.reset();
  if (p.query && later) {
    // The tree still points at this object, so object and shape move to the doomed list together
    // and live until RemoveDoomed takes them out. Removing thousands at once would otherwise stall
    // a single frame.
    p.query->setUserPointer(nullptr);
    _doomed.push_back({std::move(p.query), std::move(p.shape)});
  } else if (p.query) {
    _query->removeCollisionObject(p.query.get());
  }
  p.query.reset();
  p.shape.reset();
}

// Takes them from the end, so the rest needn't shift. With 600 waiting and 256 per sync, 344
// remain, then 88, then none.
void PhysicsWorld::RemoveDoomed(std::size_t most) {
  const std::size_t n = std::min(most, _doomed.size());
  for (std::size_t i = _doomed.size() - n; i < _doomed.size(); ++i)
    _query->removeCollisionObject(_doomed[i].object.get());
  _doomed.resize(_doomed.size() - n);
}

// The centre is tested too, because an offset multiplied by a large scale can land out of range
// although the transform's own position is usable.
bool PhysicsWorld::Placeable(ColliderProxy& p, const Pose& pose) const {
  return UsablePose(pose) &&
         PhysicsLimits::UsablePoint(ToGlm(ShapeTransform(pose, p.collider->Center()).getOrigin()));
}

void PhysicsWorld::BuildCollider(ColliderProxy& p) {
  DropColliderObjects(p);
  // Cleared before the early returns, so a collider that can't be built isn't tried again in every
  // sync. One refused for its pose gets another try from PlaceCollider once the pose is usable;
  // one without a shape waits for the next change.
  p.needsBuild = false;
  Collider& c = *p.collider;
  p.pose = ReadPose(c.GetTransform());
  p.trigger = c.IsTrigger();
  if (p.body) p.body->needsBuild = true;
  if (!Placeable(p, p.pose)) {
    if (!p.poseRefused)
      Log::Warning("Collider on " + c.GetGameObject().Name() +
                   " is at a non-finite or far-off place or scale and touches nothing until it is back");
    p.poseRefused = true;
    return;
  }
  p.poseRefused = false;
  p.shape = MakeBulletShape(c.Describe(), p.pose.scale);
  if (!p.shape) {
    Log::Warning("Collider on " + c.GetGameObject().Name() + " has no usable shape and touches nothing");
    return;
  }
  const btTransform wt = ShapeTransform(p.pose, c.Center());
  p.query = std::make_unique<btCollisionObject>();
  p.query->setCollisionShape(p.shape.get());
  p.query->setWorldTransform(wt);
  p.query->setUserPointer(&p);
  _query->addCollisionObject(p.query.get(), kQueryGroup, kQueryMask);
  // The next path starts at the place of this build, so a rebuilt collider isn't swept from a
  // position it held before.
  p.sweepFrom = wt.getOrigin();
  // Only a solid collider without a body gets an object of its own in the simulation. One with a
  // body takes part through the body's compound, and a trigger exists in the query world alone.
  if (!p.body && !p.trigger) {
    p.staticSolid = std::make_unique<btCollisionObject>();
    p.staticSolid->setCollisionShape(p.shape.get());
    p.staticSolid->setWorldTransform(wt);
    p.staticSolid->setUserPointer(&p);
    p.staticSolid->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    _dynamics->addCollisionObject(p.staticSolid.get(), btBroadphaseProxy::StaticFilter,
                                  btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
  }
  ++_builtSinceOptimize;
}

void PhysicsWorld::PlaceCollider(ColliderProxy& p) {
  const Pose pose = ReadPose(p.collider->GetTransform());
  const bool placeable = Placeable(p, pose);
  if (p.poseRefused && !placeable) return;  // still out: nothing in Bullet to move
  // Scale is built into the Bullet shape, so a new scale needs a rebuild, while a change of
  // position or rotation only moves the existing objects. Crossing the usable range in either
  // direction is also a rebuild.
  if (p.poseRefused || !placeable || pose.scale != p.pose.scale) {
    BuildCollider(p);
    return;
  }
  p.pose = pose;
  if (!p.query) return;
  const btTransform wt = ShapeTransform(pose, p.collider->Center());
  p.query->setWorldTransform(wt);
  // Without this the tree keeps the old box, and casts and trigger searches would look for the
  // collider where it used to be.
  _query->updateSingleAabb(p.query.get());
  if (p.staticSolid) {
    p.staticSolid->setWorldTransform(wt);
    _dynamics->updateSingleAabb(p.staticSolid.get());
  }
}

// Leaves the simulation first and then frees the body before the shapes it points at. The child
// shapes belong to the colliders and stay. Call this before freeing a shape that sits in the
// compound; needsBuild then brings the body back at the next SyncBodies.
void PhysicsWorld::DropBody(BodyProxy& b) {
  if (b.body) _dynamics->removeRigidBody(b.body.get());
  b.body.reset();
  b.compound.reset();
  b.empty.reset();
  for (ColliderProxy* p : b.parts) p->inCompound = false;
  b.needsBuild = true;
}

void PhysicsWorld::BuildBody(BodyProxy& b) {
  DropBody(b);
  b.needsBuild = false;
  Rigidbody& rb = *b.rigidbody;
  b.pose = ReadPose(rb.GetTransform());
  const btTransform bodyT = BodyTransform(b.pose);
  const btTransform toBody = bodyT.inverse();

  b.compound = std::make_unique<btCompoundShape>();
  for (ColliderProxy* p : b.parts) {
    if (p->trigger || !p->shape) continue;
    // The part's place as seen from the body: with an unrotated body at (0, 1, 0) and a collider
    // centre at (0, 3, 0) this is (0, 2, 0). SyncBodies compares against it to notice a part that
    // moved.
    p->relative = toBody * ShapeTransform(p->pose, p->collider->Center());
    b.compound->addChildShape(p->relative, p->shape.get());
    p->inCompound = true;
  }
  const bool solid = b.compound->getNumChildShapes() > 0;
  btCollisionShape* shape = b.compound.get();
  // A body without solid parts still has to fall, move and carry triggers, and Bullet needs some
  // shape for it. The empty one, with mask 0 and no contact response, touches nothing.
  if (!solid) {
    b.empty = std::make_unique<btEmptyShape>();
    shape = b.empty.get();
  }
  b.dynamic = !rb._kinematic;
  const btScalar mass = b.dynamic ? rb._mass : 0.0f;
  btVector3 inertia(0, 0, 0);
  if (b.dynamic) {
    // With no shape to measure, the inertia is that of a solid sphere of radius 1, 2/5 of the
    // mass: a mass of 5 gives 2 about each axis.
    if (solid)
      b.compound->calculateLocalInertia(mass, inertia);
    else
      inertia.setValue(0.4f * mass, 0.4f * mass, 0.4f * mass);
  }
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
  info.m_startWorldTransform = bodyT;
  // Bullet damps as a fraction lost per second; a drag coefficient d loses 1 - e^-d.
  info.m_linearDamping = 1.0f - std::exp(-rb._drag);
  // Bullet multiplies velocity by (1 - damping)^step, which here comes to e^(-d * step). A drag of
  // 2 at a step of 0.02 keeps e^-0.04, about 96 percent, and the loss per second doesn't depend on
  // the step length.
  info.m_angularDamping = 1.0f - std::exp(-rb._angularDrag);
  b.body = std::make_unique<btRigidBody>(info);
  btRigidBody& body = *b.body;
  int flags = body.getCollisionFlags();
  if (!b.dynamic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  if (!solid) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  body.setCollisionFlags(flags);
  // Keeps Bullet from putting the body to sleep. A resting body then reacts when its floor is
  // removed or moved, with no call needed to wake it.
  body.setActivationState(DISABLE_DEACTIVATION);
  body.setAngularFactor(
      btVector3(rb._freeze[0] ? 0.0f : 1.0f, rb._freeze[1] ? 0.0f : 1.0f, rb._freeze[2] ? 0.0f : 1.0f));
  int group = btBroadphaseProxy::DefaultFilter;
  int mask = btBroadphaseProxy::AllFilter;
  if (!b.dynamic) {
    group = btBroadphaseProxy::KinematicFilter;
    mask =
        btBroadphaseProxy::AllFilter ^ (btBroadphaseProxy::StaticFilter | btBroadphaseProxy::KinematicFilter);
  }
  if (!solid) mask = 0;
  // With this flag the world leaves the body's gravity alone, both when it is added and in later
  // setGravity calls, so the value set below stands even when it is zero.
  body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  _dynamics->addRigidBody(&body, group, mask);
  body.setGravity(b.dynamic && rb._useGravity ? ToBt(_gravity) : btVector3(0, 0, 0));
  if (b.dynamic) {
    body.setLinearVelocity(ToBt(rb._velocity));
    body.setAngularVelocity(ToBt(rb._angularVelocity));
    if (solid) {
      // Fast small bodies (a falling character) must not tunnel through thin glass.
      btVector3 lo, hi;
      b.compound->getAabb(btTransform::getIdentity(), lo, hi);
      const btVector3 size = hi - lo;
      // Half of the shortest side: a compound of 0.6 by 1.8 by 0.4 gives 0.2. Once a step moves
      // the body farther than that, Bullet sweeps a sphere of radius 0.18, which still fits inside
      // it.
      const btScalar smallest = std::min({size.x(), size.y(), size.z()}) * 0.5f;
      body.setCcdMotionThreshold(smallest);
      body.setCcdSweptSphereRadius(smallest * 0.9f);
    }
  }
}

// Brings each body up to date with its transform in one of three ways: out of the simulation at an
// unusable pose, rebuilt when something it is made of changed, or just moved. Needs the colliders'
// shapes and poses to be current, so it comes last in Sync.
void PhysicsWorld::SyncBodies() {
  for (auto& bp : _bodies) {
    BodyProxy& b = *bp;
    if (!UsablePose(ReadPose(b.rigidbody->GetTransform()))) {
      if (!b.poseRefused)
        Log::Warning("Rigidbody on " + b.rigidbody->GetGameObject().Name() +
                     " is at a non-finite or far-off place and leaves the simulation until it is back");
      b.poseRefused = true;
      if (b.body) DropBody(b);
      continue;
    }
    if (b.poseRefused) {
      b.poseRefused = false;
      b.needsBuild = true;
    }
    if (!b.needsBuild) {
      // A solid part on a child object moved against the body: its place in the compound changed.
      const btTransform toBody = BodyTransform(ReadPose(b.rigidbody->GetTransform())).inverse();
      for (ColliderProxy* p : b.parts)
        if (p->inCompound && &p->collider->GetGameObject() != &b.rigidbody->GetGameObject()) {
          const btTransform now =
              toBody * ShapeTransform(ReadPose(p->collider->GetTransform()), p->collider->Center());
          if (!SameTransform(now, p->relative)) {
            // BuildBody computes the part's place from p->pose, so the pose must be fresh or the
            // rebuilt compound would repeat the old layout.
            p->pose = ReadPose(p->collider->GetTransform());
            b.needsBuild = true;
          }
        }
    }
    if (b.needsBuild) {
      BuildBody(b);
      continue;
    }
    const Pose pose = ReadPose(b.rigidbody->GetTransform());
    // An exact comparison works because BuildBody and WriteBackBodies store the pose as read from
    // the transform. Movement by the simulation therefore doesn't look like movement by code.
    if (pose.position == b.pose.position && pose.rotation == b.pose.rotation) continue;
    // Moved by code: a kinematic body follows, a dynamic one is teleported and keeps its velocity.
    b.pose = pose;
    const btTransform t = BodyTransform(pose);
    b.body->setWorldTransform(t);
    b.body->setInterpolationWorldTransform(t);
    _dynamics->updateSingleAabb(b.body.get());
  }
}

void PhysicsWorld::WriteBackBodies() {
  for (auto& bp : _bodies) {
    BodyProxy& b = *bp;
    if (!b.body || !b.dynamic) continue;
    const btTransform& t = b.body->getWorldTransform();
    const btQuaternion q = t.getRotation();
    Transform& transform = b.rigidbody->GetTransform();
    transform.SetPosition(ToGlm(t.getOrigin()));
    transform.SetRotation(glm::quat(q.w(), q.x(), q.y(), q.z()));
    // The body's own parts are re-placed below anyway; nothing else needs to hear about this move.
    transform.ClearMovedMark();
    // Read back instead of taken from Bullet, since passing through the parent's space can round
    // the values, and SyncBodies would then take the difference for a move.
    b.pose = ReadPose(transform);
    b.rigidbody->_velocity = ToGlm(b.body->getLinearVelocity());
    b.rigidbody->_angularVelocity = ToGlm(b.body->getAngularVelocity());
  }
}

// ----- keeping up with the scene -----

void PhysicsWorld::DrainMoves() {
  if (_moved.empty()) return;
  std::vector<Handle<Transform>> moved = std::move(_moved);
  _moved.clear();
  struct Visit {
    Transform* t;
    BodyProxy* body;
  };
  std::vector<Visit> stack;
  for (const Handle<Transform>& h : moved) {
    Transform* root = h.Get();
    // A cleared mark means the move was already dealt with, by an earlier entry in this list or by
    // WriteBackBodies.
    if (!root || !root->MovedMark()) continue;
    root->ClearMovedMark();
    // Looks up the body above the root once; the walk then hands the current body down to the
    // children, and an object with a body of its own replaces it for its subtree.
    stack.push_back({root, root->Parent() ? NearestBody(*root->Parent()) : nullptr});
    while (!stack.empty()) {
      Visit v = stack.back();
      stack.pop_back();
      const PhysicsMembers& members = v.t->GetGameObject().InPhysicsWorld();
      BodyProxy* body = v.body;
      if (BodyProxy* own = OwnBody(v.t->GetGameObject())) body = own;
      for (Collider* col : members.colliders) {
        if (!col->_proxy) continue;
        ColliderProxy& p = *col->_proxy;
        if (p.body != body) SetAttachment(p, body);  // moved under another parent
        // A collider waiting for its build reads its pose then, so it needs no placing. The flag
        // keeps overlapping subtrees from listing a collider twice.
        if (!p.needsBuild && !p.poseDirty) {
          p.poseDirty = true;
          _pendingPose.push_back(&p);
        }
      }
      for (Transform* child : v.t->Children()) stack.push_back({child, body});
    }
  }
}

// Builds everything that is pending, whatever the build budget, because a cast has to see the
// colliders added before it.
void PhysicsWorld::Sync() {
  Sync(0);
}

void PhysicsWorld::Sync(int budget) {
  RemoveDoomed(kDoomedPerStep);
  // Moves come first because a new parent can change a collider's body and so add to the pending
  // builds. Builds and placements then make shapes and poses current for SyncBodies, whose
  // compounds are made from them.
  DrainMoves();
  BuildPending(budget);
  if (!_pendingPose.empty()) {
    std::vector<ColliderProxy*> list = std::move(_pendingPose);
    _pendingPose.clear();
    for (ColliderProxy* p : list) {
      p->poseDirty = false;
      if (!p->needsBuild) PlaceCollider(*p);
    }
  }
  SyncBodies();
  // Only once a batch is wholly in: a tree rebuilt halfway through is lopsided again for the rest.
  // A step that built the last of a spread batch leaves the rebuild to the next sync, an explicit
  // one or the next step's, rather than make its own frame one of the long ones.
  if (_pendingBuild.empty() && _builtSinceOptimize >= 256 &&
      _builtSinceOptimize * 2 >= static_cast<int>(_colliders.size())) {
    // Reached only when at least 256 colliders, and at least half of the world, were built since
    // the last rebuild of the tree: with 600 colliders 300 builds are enough, with 1000 it takes
    // 500.
    if (budget == 0 || _optimizeDue)
      Optimize();
    else
      _optimizeDue = true;
  }
}

void PhysicsWorld::BuildPending(int budget) {
  if (_pendingBuild.empty()) return;
  std::vector<ColliderProxy*> list = std::move(_pendingBuild);
  _pendingBuild.clear();
  int built = 0;
  for (ColliderProxy* p : list) {
    if (!p->needsBuild) continue;
    // The budget holds back only what Deferrable allows; the others are built even past it, though
    // they count. With a budget of 2 and one deferrable, one not and two more deferrable
    // colliders, the first two are built and the last two wait.
    if (budget > 0 && built >= budget && Deferrable(*p)) {
      _pendingBuild.push_back(p);  // keeps the order they came in
      continue;
    }
    BuildCollider(*p);
    ++built;
  }
}

// Builds the waiting colliders that a moving one may touch in this step, so the budget doesn't
// delay their trigger events. Has to run after the movers are placed and before FindContacts,
// which advances sweepFrom and clears jumped.
void PhysicsWorld::BuildPendingInReach() {
  if (_pendingBuild.empty() || _movers.empty()) return;
  struct Box {
    btVector3 lo, hi;
  };
  std::vector<Box> paths;
  for (const ColliderProxy* m : _movers) {
    if (!m->query) continue;
    // The same box the trigger search will look in.
    const btTransform& to = m->query->getWorldTransform();
    const btTransform from(to.getBasis(), m->jumped ? to.getOrigin() : m->sweepFrom);
    Box box;
    btVector3 lo2, hi2;
    m->shape->getAabb(to, box.lo, box.hi);
    m->shape->getAabb(from, lo2, hi2);
    box.lo.setMin(lo2);
    box.hi.setMax(hi2);
    paths.push_back(box);
  }
  if (paths.empty()) return;
  std::vector<ColliderProxy*> list = std::move(_pendingBuild);
  _pendingBuild.clear();
  for (ColliderProxy* p : list) {
    if (!p->needsBuild) continue;
    const Collider& c = *p->collider;
    const Pose pose = ReadPose(c.GetTransform());
    const btVector3 centre = ShapeTransform(pose, c.Center()).getOrigin();
    const float radius = BoundingRadius(c.Describe(), pose.scale);
    bool reach = !std::isfinite(radius) || !Finite(ToGlm(centre));  // let the build judge it
    for (const Box& box : paths) {
      if (reach) break;
      // Compares the cube around the collider's bounding sphere with the path's box, axis by axis.
      // With a centre at x = 5, a radius of 1 and a box ending at 4.2, 5 - 1 = 4 is still within
      // reach. A false match only builds the collider early.
      reach = centre.x() + radius >= box.lo.x() && centre.x() - radius <= box.hi.x() &&
              centre.y() + radius >= box.lo.y() && centre.y() - radius <= box.hi.y() &&
              centre.z() + radius >= box.lo.z() && centre.z() - radius <= box.hi.z();
    }
    if (reach)
      BuildCollider(*p);
    else
      _pendingBuild.push_back(p);
  }
}

void PhysicsWorld::Optimize() {
  // Pieces inserted one by one make a lopsided tree; rebuild it top-down once a batch is in.
  // btDbvtBroadphase::optimize() finishes every group of up to 128 leaves bottom-up, which is cubic
  // in the group size and was most of a level start; splitting all the way down is far cheaper and
  // queries walk the result just as fast.
  _queryBroadphase.m_sets[0].optimizeTopDown(kTopDownLeafGroup);
  // Bullet keeps recently moved objects in the first tree and settled ones in the second. Queries
  // walk both, so both are rebuilt.
  _queryBroadphase.m_sets[1].optimizeTopDown(kTopDownLeafGroup);
  _builtSinceOptimize = 0;
  _optimizeDue = false;
}

// The movers are the parts of all bodies, and only they search for partners. A trigger pair of two
// colliders without bodies therefore produces no events, and the static world costs nothing here.
void PhysicsWorld::RefreshMovers() {
  if (!_moversDirty) return;
  for (ColliderProxy* p : _movers) p->inMoverList = false;
  _movers.clear();
  for (auto& b : _bodies)
    for (ColliderProxy* p : b->parts) {
      p->inMoverList = true;
      _movers.push_back(p);
    }
  _moversDirty = false;
}

// ----- the step -----

void PhysicsWorld::Step(float step) {
  Sync(_buildBudget);
  bool anyDynamic = false;
  for (auto& b : _bodies) anyDynamic = anyDynamic || (b->body && b->dynamic);
  if (anyDynamic && step > 0.0f) {
    // With 0 substeps Bullet advances exactly once by the length given and neither splits nor
    // accumulates time; the caller already runs at a fixed step.
    _dynamics->stepSimulation(step, 0, step);
    WriteBackBodies();
  }
  RefreshMovers();
  // The simulation has just moved the bodies' transforms, and their marks were cleared, so
  // DrainMoves won't do this. The trigger search needs the query objects at the new places.
  for (ColliderProxy* p : _movers)
    if (!p->needsBuild) PlaceCollider(*p);

  // Exits left by removed colliders head the list, so a partner hears of them before anything new.
  // The list is emptied here, so a removal made by a callback during Deliver queues its exits for
  // the next step.
  std::vector<TriggerEvent> events = std::move(_pendingExits);
  _pendingExits.clear();
  BuildPendingInReach();
  FindContacts(events);
  Deliver(events);
}

bool PhysicsWorld::MayPair(const ColliderProxy& mover, const ColliderProxy& other) const {
  // A collider waiting for a rebuild is left out, since its Bullet object no longer matches the
  // component.
  if (&mover == &other || !other.shape || other.needsBuild) return false;
  if (!mover.trigger && !other.trigger) return false;
  // Parts of the same body don't trigger each other. The mover has a body, so this also lets
  // through any collider without one.
  return mover.body != other.body;
}

float PhysicsWorld::EntryFraction(const ColliderProxy& mover, const btTransform& from,
                                  const btVector3& motion, const ColliderProxy& other) const {
  const btConvexShape& shape = Convex(mover);
  const btConvexShape& target = Convex(other);
  const btTransform& at = other.query->getWorldTransform();
  if (ConvexOverlap(shape, from, target, at)) return 0.0f;
  // Multiplying the vector from the left applies the inverse of the rotation, which SweptShape
  // needs because it extends the shape in its own frame.
  const btVector3 local = motion * from.getBasis();  // into the mover's frame
  float lo = 0.0f, hi = 1.0f;
  // Tests the whole stretch from the start to mid, not the shape at mid alone. Once touched, a
  // target stays touched for longer stretches, so halving works even when the mover has left it
  // again. For an entry at 0.3, mid 0.5 touches and lowers hi, then 0.25 doesn't and raises lo.
  // Assumes the full path touches.
  for (int i = 0; i < kBisections; ++i) {
    const float mid = 0.5f * (lo + hi);
    SweptShape swept(shape, local * mid);
    if (ConvexOverlap(swept, from, target, at))
      hi = mid;
    else
      lo = mid;
  }
  return hi;
}

void PhysicsWorld::FindContacts(std::vector<TriggerEvent>& events) {
  struct Found {
    ColliderProxy* mover;
    ColliderProxy* other;
    float fraction;
    bool staying;  // still overlapping at the end of the step
  };
  std::vector<Found> found;
  std::unordered_map<std::uint64_t, Overlap> now;
  std::vector<ColliderProxy*> candidates;

  for (ColliderProxy* mover : _movers) {
    if (!mover->query) continue;
    const btTransform& to = mover->query->getWorldTransform();
    if (mover->jumped) {
      mover->sweepFrom = to.getOrigin();
      mover->jumped = false;
    }
    // The path uses the rotation at the end of the step for its whole length, so turning during
    // the step isn't swept.
    const btTransform from(to.getBasis(), mover->sweepFrom);
    const btVector3 motion = to.getOrigin() - mover->sweepFrom;
    mover->sweepFrom = to.getOrigin();
    const bool moved = !motion.fuzzyZero();

    candidates.clear();
    if (_search == PhysicsSystem::TriggerSearch::Tree) {
      btVector3 lo, hi, lo2, hi2;
      mover->shape->getAabb(to, lo, hi);
      mover->shape->getAabb(from, lo2, hi2);
      lo.setMin(lo2);
      hi.setMax(hi2);
      Collect collect(candidates);
      _queryBroadphase.aabbTest(lo, hi, collect);
    } else {
      for (auto& p : _colliders) candidates.push_back(p.get());
    }

    const size_t first = found.size();
    for (ColliderProxy* other : candidates) {
      if (!MayPair(*mover, *other)) continue;
      const std::uint64_t key = PairKey(mover->id, other->id);
      // Colliders on two different bodies are both movers and would otherwise report the same
      // lasting overlap twice.
      if (now.count(key)) continue;  // the other side is a mover too and already found it
      // A pair that overlapped before will become a Stay, so its entry needs no bisection.
      const bool was = _overlaps.count(key) != 0;
      const btTransform& at = other->query->getWorldTransform();
      if (ConvexOverlap(Convex(*mover), to, Convex(*other), at)) {
        now.emplace(key, Overlap{mover->handle, other->handle, mover->id, other->id});
        found.push_back({mover, other, was ? 0.0f : EntryFraction(*mover, from, motion, *other), true});
      } else if (!was && moved) {
        // Ends apart but may have touched on the way. A pair that overlapped before is left out,
        // because the comparison of the old and new sets below already gives it an exit.
        SweptShape swept(Convex(*mover), motion * from.getBasis());
        if (ConvexOverlap(swept, from, Convex(*other), at))
          found.push_back({mover, other, EntryFraction(*mover, from, motion, *other), false});
      }
    }
    // Path order; pieces touched at the same moment go in the order they joined the world, so
    // the result never depends on how the tree happens to be laid out.
    std::sort(found.begin() + static_cast<std::ptrdiff_t>(first), found.end(),
              [](const Found& a, const Found& b) {
                return a.fraction != b.fraction ? a.fraction < b.fraction : a.other->id < b.other->id;
              });
  }

  std::vector<TriggerEvent> stays, exits;
  for (const Found& f : found) {
    TriggerEvent e{
        TriggerEvent::Kind::Enter, f.mover->handle, f.other->handle, f.mover->id, f.other->id, false};
    // Only a pair that overlapped after the last step and still does is a Stay. Enters go straight
    // into the events in path order, followed by the stays and then the exits, so a collider
    // passed in one step gets its Enter before its Exit.
    if (f.staying && _overlaps.count(PairKey(f.mover->id, f.other->id))) {
      e.kind = TriggerEvent::Kind::Stay;
      stays.push_back(e);
      continue;
    }
    events.push_back(e);
    if (!f.staying) {
      // Passed straight through during the step: the overlap began and ended in it.
      e.kind = TriggerEvent::Kind::Exit;
      exits.push_back(e);
    }
  }
  for (const auto& [key, o] : _overlaps)
    if (!now.count(key)) exits.push_back({TriggerEvent::Kind::Exit, o.a, o.b, o.idA, o.idB, false});
  events.insert(events.end(), stays.begin(), stays.end());
  events.insert(events.end(), exits.begin(), exits.end());
  // Replaced before delivery, so a callback that removes a collider edits the new set through
  // EndOverlapsOf.
  _overlaps = std::move(now);
}

void PhysicsWorld::EndOverlapsOf(ColliderProxy& p) {
  for (auto it = _overlaps.begin(); it != _overlaps.end();) {
    const Overlap& o = it->second;
    if (o.idA != p.id && o.idB != p.id) {
      ++it;
      continue;
    }
    // The partner is put first because Deliver tells only the first side of a one-sided event. The
    // removed collider's id is left at 0, as it isn't checked there. With _quietRemoval set, the
    // overlap goes without an exit.
    const bool pIsA = o.idA == p.id;
    if (!_quietRemoval)
      _pendingExits.push_back(
          {TriggerEvent::Kind::Exit, pIsA ? o.b : o.a, p.handle, pIsA ? o.idB : o.idA, 0, true});
    it = _overlaps.erase(it);
  }
}

void PhysicsWorld::ClearPendingExits() {
  _pendingExits.clear();
}

// ----- delivery -----

namespace {

// The id must match too: a collider disabled and enabled again has a new proxy, and events
// recorded for its earlier stay no longer apply.
bool InWorld(const Collider& c, std::uint32_t id) {
  const ColliderProxy* p = PhysicsWorld::ProxyOf(c);
  return p && p->id == id;
}

template <class F>
void SendTo(GameObject& object, const char* name, F&& call) {
  if (!object.ActiveInHierarchy()) return;
  // Collected first, because a callback may add or remove components and disturb a walk over the
  // live list. Activity is checked again before each call, since an earlier callback may have
  // switched the component or the object off.
  std::vector<Component*> targets;
  for (const auto& c : object.Components()) targets.push_back(c.get());
  for (Component* c : targets)
    if (c->IsActiveAndEnabled() && object.ActiveInHierarchy()) Engine::Guard(*c, name, [&] { call(*c); });
}

void Send(Collider& self, Collider& other, TriggerEvent::Kind kind) {
  const char* name = kind == TriggerEvent::Kind::Enter  ? "OnTriggerEnter"
                     : kind == TriggerEvent::Kind::Stay ? "OnTriggerStay"
                                                        : "OnTriggerExit";
  auto call = [&](Component& c) {
    if (kind == TriggerEvent::Kind::Enter)
      c.OnTriggerEnter(other);
    else if (kind == TriggerEvent::Kind::Stay)
      c.OnTriggerStay(other);
    else
      c.OnTriggerExit(other);
  };
  GameObject& own = self.GetGameObject();
  Rigidbody* body = self.AttachedRigidbody();
  SendTo(own, name, call);
  // Without the comparison, a collider on the body's own object would be told twice.
  if (body && &body->GetGameObject() != &own) SendTo(body->GetGameObject(), name, call);
}

}  // namespace

void PhysicsWorld::Deliver(const std::vector<TriggerEvent>& events) {
  for (const TriggerEvent& e : events) {
    Collider* a = e.a.Get();
    Collider* b = e.b.Get();
    if (!a || !b) continue;  // destroyed: nothing left to tell or to pass
    const bool exit = e.kind == TriggerEvent::Kind::Exit;
    // Enter and Stay need both sides still in the world under the same ids. An Exit goes out even
    // when a collider has left, so that it balances the Enter sent earlier.
    if (!exit && (!InWorld(*a, e.idA) || !InWorld(*b, e.idB))) continue;
    if (e.oneSided) {
      if (InWorld(*a, e.idA)) Send(*a, *b, e.kind);
      continue;
    }
    Send(*a, *b, e.kind);
    // The first side's callback may have removed either collider, so the second side is told only
    // if both are still there; an exit is completed regardless.
    if (!exit && (!InWorld(*a, e.idA) || !InWorld(*b, e.idB))) continue;
    Send(*b, *a, e.kind);
  }
}

// ----- queries -----

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, std::uint32_t layerMask,
                                                QueryTriggers triggers) {
  // Written as a negated comparison so that a NaN distance is refused too; the length test below
  // works the same way.
  if (!PhysicsLimits::UsablePoint(origin) || !Finite(direction) || !(maxDistance >= 0.0f))
    return std::nullopt;
  const float length2 = glm::dot(direction, direction);
  if (!(length2 > 1e-12f) || !std::isfinite(length2) || _colliders.empty()) return std::nullopt;
  Sync();
  const glm::vec3 dir = direction / std::sqrt(length2);
  const float reach = std::min(maxDistance, ReachOfWorld(origin));
  const btVector3 from = ToBt(origin), to = ToBt(origin + dir * reach);
  FilteredRay ray(from, to, layerMask, triggers);
  _query->rayTest(from, to, ray);
  if (!ray.hasHit()) return std::nullopt;
  RaycastHit hit;
  hit.point = ToGlm(ray.m_hitPointWorld);
  hit.normal = glm::normalize(ToGlm(ray.m_hitNormalWorld));
  hit.distance = glm::length(hit.point - origin);
  // Accepts refuses objects without a proxy or collider, so a hit has both.
  hit.collider = ProxyOfObject(ray.m_collisionObject)->collider;
  return hit;
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const glm::vec3& origin, float radius,
                                                   const glm::vec3& direction, float maxDistance,
                                                   std::uint32_t layerMask, QueryTriggers triggers) {
  if (!PhysicsLimits::UsablePoint(origin) || !Finite(direction) || !(maxDistance >= 0.0f) ||
      !PhysicsLimits::UsableLength(radius))
    return std::nullopt;
  if (radius == 0.0f) return Raycast(origin, direction, maxDistance, layerMask, triggers);
  const float length2 = glm::dot(direction, direction);
  if (!(length2 > 1e-12f) || !std::isfinite(length2) || _colliders.empty()) return std::nullopt;
  Sync();
  const glm::vec3 dir = direction / std::sqrt(length2);
  // The radius is added so that the sphere's centre can travel beyond the farthest corner of the
  // world.
  const float reach = std::min(maxDistance, ReachOfWorld(origin) + radius);
  if (reach <= 0.0f) return std::nullopt;
  btSphereShape sphere(radius);
  const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
  const btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * reach));
  FilteredSweep sweep(sphere, from, to, layerMask, triggers);
  _query->convexSweepTest(&sphere, from, to, sweep, 0.0f);
  if (!sweep.hasHit()) return std::nullopt;
  RaycastHit hit;
  hit.point = ToGlm(sweep.m_hitPointWorld);
  hit.normal = glm::normalize(ToGlm(sweep.m_hitNormalWorld));
  // The distance the sphere's centre travels until contact, not the length from origin to hit
  // point: a sphere of radius 0.5 cast straight at a wall 10 away gives 9.5.
  hit.distance = sweep.m_closestHitFraction * reach;
  hit.collider = ProxyOfObject(sweep.m_hitCollisionObject)->collider;
  return hit;
}

float PhysicsWorld::ReachOfWorld(const glm::vec3& origin) {
  // An unlimited cast only has to get past the farthest collider; a finite length keeps Bullet's
  // fractions precise.
  btVector3 lo, hi;
  _queryBroadphase.getBroadphaseAabb(lo, hi);
  float far2 = 0.0f;
  for (int i = 0; i < 8; ++i) {
    // The three bits of i choose the low or high side per axis: i = 5 takes hi.x, lo.y and hi.z,
    // and 0 to 7 cover the eight corners.
    const glm::vec3 corner((i & 1) ? hi.x() : lo.x(), (i & 2) ? hi.y() : lo.y(), (i & 4) ? hi.z() : lo.z());
    far2 = std::max(far2, glm::dot(corner - origin, corner - origin));
  }
  // The extra unit carries the cast past the farthest corner. Bounds of -10 to 10 on each axis
  // seen from the centre give about 17.3 + 1 = 18.3.
  return std::sqrt(far2) + 1.0f;
}

}  // namespace hc::engine
