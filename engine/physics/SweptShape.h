#pragma once
// Internal to engine/physics. A convex shape stretched along a straight motion: every point the
// inner shape covers while it translates by `motion` (given in the inner shape's local frame).
// Testing this one shape against a piece tells whether a fast mover crossed it during the step,
// however far it went.
#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>

namespace hc::engine {

class SweptShape : public btConvexInternalShape {
 public:
  SweptShape(const btConvexShape& inner, const btVector3& motion);

  btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override;
  void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* out,
                                                         int count) const override;
  void calculateLocalInertia(btScalar mass, btVector3& inertia) const override;
  const char* getName() const override { return "Swept"; }
  int getNumPreferredPenetrationDirections() const override { return 0; }
  void getPreferredPenetrationDirection(int, btVector3&) const override {}

 private:
  const btConvexShape& _inner;
  btVector3 _motion;
};

// True when the two convex shapes overlap (touching counts), their rounding margins included.
bool ConvexOverlap(const btConvexShape& a, const btTransform& ta, const btConvexShape& b,
                   const btTransform& tb);

}  // namespace hc::engine
