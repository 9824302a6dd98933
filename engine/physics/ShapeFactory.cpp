// Building Bullet shapes from collider descriptions, and the pose conversions every part of the
// physics world shares.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/physics/PhysicsWorld.h"

namespace hc::engine {
namespace {

// Bullet pads hulls by their margin; a millimetre keeps GJK steady without visibly fattening a
// piece.
constexpr btScalar kHullMargin = 0.001f;

// Tells whether the points enclose a volume, by finding in turn a second distinct point, a third
// off their line and a fourth off their plane. Fewer than four points, or points all on one line
// or plane, give false.
bool SpansVolume(const std::vector<btVector3>& points) {
  if (points.size() < 4) return false;
  btVector3 lo = points[0], hi = points[0];
  for (const auto& p : points) {
    lo.setMin(p);
    hi.setMax(p);
  }
  // Tolerances follow the cloud's size: a unit cube has a diagonal of about 1.73, so eps is about
  // 0.000017. The floor keeps eps above zero when all points coincide.
  const btScalar scale = std::max((hi - lo).length(), btScalar(1e-6));
  const btScalar eps = scale * 1e-5f;
  const btVector3& a = points[0];
  size_t i = 1;
  while (i < points.size() && (points[i] - a).length() <= eps) ++i;
  if (i == points.size()) return false;
  const btVector3 ab = points[i] - a;
  btVector3 normal(0, 0, 0);
  for (++i; i < points.size(); ++i) {
    normal = ab.cross(points[i] - a);
    // The cross product is an area, so its limit is a length times a length.
    if (normal.length() > eps * scale) break;
  }
  if (i >= points.size()) return false;
  normal.normalize();
  // Points skipped earlier needn't be tested again: they lie on the first point or on the line,
  // and so in the plane.
  for (; i < points.size(); ++i)
    if (std::abs(normal.dot(points[i] - a)) > eps) return true;
  return false;
}

}  // namespace

bool UsablePose(const Pose& pose) {
  const glm::quat& q = pose.rotation;
  const float norm2 = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
  return PhysicsLimits::UsablePoint(pose.position) && PhysicsLimits::UsableScale(pose.scale) &&
         norm2 > 1e-6f && norm2 < 1e6f;  // false for NaN and infinities too
}

btVector3 ToBt(const glm::vec3& v) {
  return {v.x, v.y, v.z};
}
glm::vec3 ToGlm(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}

Pose ReadPose(const Transform& transform) {
  Pose pose;
  pose.position = transform.Position();
  pose.rotation = transform.Rotation();
  // A mirrored scale is read as its size: (-2, 1, 1) becomes (2, 1, 1).
  pose.scale = glm::abs(transform.LossyScale());
  return pose;
}

btTransform ShapeTransform(const Pose& pose, const glm::vec3& center) {
  // The centre is scaled, then rotated, then moved. Centre (1, 0, 0) at scale 2, turned 90 degrees
  // about Y at position (0, 5, 0), lands at (0, 5, -2).
  const glm::vec3 origin = pose.position + pose.rotation * (center * pose.scale);
  const glm::quat& q = pose.rotation;
  // Bullet's constructor takes w last, while glm's takes it first. The transform carries no scale;
  // that goes into the shape's sizes.
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBt(origin));
}

std::unique_ptr<btCollisionShape> MakeBulletShape(const Collider::Shape& shape, const glm::vec3& scale) {
  // Each size was checked when it was set, and so is the scale, but not their product.
  if (!PhysicsLimits::UsableScale(scale)) return nullptr;
  switch (shape.kind) {
    case Collider::Shape::Kind::Box: {
      const glm::vec3 half = shape.size * scale * 0.5f;
      if (!PhysicsLimits::UsableScale(half)) return nullptr;
      // Bullet keeps the margin inside the box and shrinks it for thin boxes on its own.
      return std::make_unique<btBoxShape>(ToBt(half));
    }
    case Collider::Shape::Kind::Sphere: {
      const float radius = shape.radius * std::max({scale.x, scale.y, scale.z});
      if (!PhysicsLimits::UsableLength(radius)) return nullptr;
      return std::make_unique<btSphereShape>(radius);
    }
    case Collider::Shape::Kind::Capsule: {
      // Keeps the index inside the vector's three components.
      const int axis = std::clamp(shape.axis, 0, 2);
      const float along = scale[axis];
      const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
      const float radius = shape.radius * across;
      // The height includes both caps, but Bullet wants only the part between their centres.
      // Height 2 and radius 0.5 along Y at scale (1, 3, 2) give radius 1 and a middle of 6 - 2 =
      // 4. A height shorter than the caps gives 0, which leaves a sphere.
      const float cylinder = std::max(0.0f, shape.height * along - 2.0f * radius);
      if (!PhysicsLimits::UsableLength(radius) || !PhysicsLimits::UsableLength(cylinder)) return nullptr;
      if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
      if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
      return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
    case Collider::Shape::Kind::Convex: {
      std::vector<btVector3> points;
      if (shape.points)
        for (const glm::vec3& p : *shape.points) {
          // One unusable point refuses the whole hull, as leaving it out would change the shape.
          if (!PhysicsLimits::UsablePoint(p * scale)) return nullptr;
          points.push_back(ToBt(p * scale));
        }
      if (!SpansVolume(points)) return nullptr;
      auto hull = std::make_unique<btConvexHullShape>();
      // Bullet recomputes the hull's bounds only when the flag is true, so only the last point
      // asks for it.
      for (size_t i = 0; i < points.size(); ++i) hull->addPoint(points[i], i + 1 == points.size());
      hull->setMargin(kHullMargin);
      return hull;
    }
  }
  return nullptr;
}

}  // namespace hc::engine
