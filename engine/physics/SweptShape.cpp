#include "engine/physics/SweptShape.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace hc::engine {

SweptShape::SweptShape(const btConvexShape& inner, const btVector3& motion) : _inner(inner), _motion(motion) {
  m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
  // The inner shape's rounding carries over: a swept sphere is a capsule.
  setMargin(inner.getMargin());
}

btVector3 SweptShape::localGetSupportingVertexWithoutMargin(const btVector3& direction) const {
  btVector3 support = _inner.localGetSupportingVertexWithoutMargin(direction);
  if (direction.dot(_motion) > 0) support += _motion;
  return support;
}

void SweptShape::batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions,
                                                                   btVector3* out, int count) const {
  for (int i = 0; i < count; ++i) out[i] = localGetSupportingVertexWithoutMargin(directions[i]);
}

void SweptShape::calculateLocalInertia(btScalar, btVector3& inertia) const {
  inertia.setZero();
}

bool ConvexOverlap(const btConvexShape& a, const btTransform& ta, const btConvexShape& b,
                   const btTransform& tb) {
  // GJK on the shapes' cores, then their rounding: a yes/no answer without paying for EPA's
  // penetration depth, which nothing here needs.
  btGjkEpaSolver2::sResults results;
  btVector3 guess = tb.getOrigin() - ta.getOrigin();
  if (guess.length2() < SIMD_EPSILON) guess.setValue(1, 0, 0);
  if (!btGjkEpaSolver2::Distance(&a, ta, &b, tb, guess, results)) return true;  // the cores intersect
  return results.distance <= a.getMargin() + b.getMargin();
}

}  // namespace hc::engine
