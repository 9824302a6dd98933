/*
 * Holds what the shapes share: trigger flag, centre offset, the owning body and nearest-point
 * geometry. Edits are stored first and then reported to the world through ShapeChanged, while
 * ClosestPoint reads Describe and the Transform afresh on each call. The proxy pointer tells
 * whether the world holds the collider.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/physics/PhysicsWorld.h"

namespace hc::engine {
namespace {

glm::vec3 ClosestOnSegment(const glm::vec3& a, const glm::vec3& b, const glm::vec3& p) {
  const glm::vec3 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  // A segment of no length, as in a capsule that has become a sphere, would otherwise divide by
  // zero.
  if (len2 <= 0.0f) return a;
  return a + ab * std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
}

glm::vec3 OntoBall(const glm::vec3& center, float radius, const glm::vec3& p) {
  const glm::vec3 d = p - center;
  const float len = glm::length(d);
  if (len <= radius) return p;
  // Here len is above radius, so it is not zero: radius 2 at distance 5 scales the offset by 0.4.
  return center + d * (radius / len);
}

}  // namespace

Collider::~Collider() {
  if (_proxy) LeaveWorld();
}

void Collider::ShapeChanged() {
  if (_proxy)
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->MarkShapeChanged(*this);
}

void Collider::SetTrigger(bool trigger) {
  if (_trigger == trigger) return;
  _trigger = trigger;
  ShapeChanged();
}

void Collider::SetCenter(const glm::vec3& center) {
  if (!PhysicsLimits::UsablePoint(center)) {
    Log::Warning("Collider centre on " + GetGameObject().Name() +
                 " must be finite and within 1e6; kept the old one");
    return;
  }
  _center = center;
  ShapeChanged();
}

int Collider::Layer() const {
  return GetGameObject().Layer();
}
const std::string& Collider::Tag() const {
  return GetGameObject().Tag();
}
bool Collider::CompareTag(std::string_view tag) const {
  return GetGameObject().CompareTag(tag);
}

Rigidbody* Collider::AttachedRigidbody() const {
  // While in the world, the body recorded there is the answer, and none means static.
  if (_proxy) return _proxy->body ? _proxy->body->rigidbody : nullptr;
  // Outside the world the search starts at the object itself and climbs; a disabled Rigidbody is
  // passed over and its ancestors still count.
  for (const Transform* t = &GetTransform(); t; t = t->Parent())
    if (Rigidbody* rb = t->GetGameObject().GetComponent<Rigidbody>(); rb && rb->IsActiveAndEnabled())
      return rb;
  return nullptr;
}

glm::vec3 Collider::WorldCenter() const {
  const Pose pose = ReadPose(GetTransform());
  return pose.position + pose.rotation * (_center * pose.scale);
}

glm::vec3 Collider::ClosestPoint(const glm::vec3& position) const {
  const Shape shape = Describe();
  const Pose pose = ReadPose(GetTransform());
  const glm::vec3 center = pose.position + pose.rotation * (_center * pose.scale);
  switch (shape.kind) {
    case Shape::Kind::Sphere:
      return OntoBall(center, shape.radius * std::max({pose.scale.x, pose.scale.y, pose.scale.z}), position);
    case Shape::Kind::Box: {
      const glm::vec3 half = shape.size * pose.scale * 0.5f;
      const glm::vec3 local = glm::inverse(pose.rotation) * (position - center);
      // Clamping in the box's own axes handles rotation: with half = 1, a local x of 3 becomes 1,
      // and a point inside is unchanged.
      return center + pose.rotation * glm::clamp(local, -half, half);
    }
    case Shape::Kind::Capsule: {
      const int axis = std::clamp(shape.axis, 0, 2);
      // The thickness follows the larger scale of the two axes across the capsule.
      const float radius = shape.radius * std::max(pose.scale[(axis + 1) % 3], pose.scale[(axis + 2) % 3]);
      // Half the length of the core segment: height 2 and radius 0.5 at scale 1 give 0.5. It stops
      // at zero, where the capsule is a sphere.
      const float half = std::max(0.0f, shape.height * pose.scale[axis] * 0.5f - radius);
      glm::vec3 along(0.0f);
      along[axis] = half;
      const glm::vec3 a = center - pose.rotation * along, b = center + pose.rotation * along;
      return OntoBall(ClosestOnSegment(a, b, position), radius, position);
    }
    case Shape::Kind::Convex: {
      // Without a usable pose or a buildable hull there is no surface to measure, so the centre
      // stands in.
      const auto bullet = UsablePose(pose) ? MakeBulletShape(shape, pose.scale) : nullptr;
      if (!bullet) return center;
      btGjkEpaSolver2::sResults results;
      const btScalar distance = btGjkEpaSolver2::SignedDistance(
          ToBt(position), 0.0f, static_cast<const btConvexShape*>(bullet.get()),
          ShapeTransform(pose, _center), results);
      // Touching, overlapping or an unsettled solver result all return the query point itself.
      if (distance <= 0.0f || results.status != btGjkEpaSolver2::sResults::Separated) return position;
      return ToGlm(results.witnesses[0]);
    }
  }
  return center;
}

}  // namespace hc::engine
