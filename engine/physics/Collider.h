#pragma once
// Base of every physics shape attached to an object: box, sphere, capsule and convex hull. A
// collider takes part in the physics world while it is enabled on an active object, at the pose of
// its Transform (plus Center, scaled with the object). Layer and tag are the object's own, read
// live, so changing them on the object applies at once.
//
// A collider is solid unless IsTrigger() is set. Solid colliders stop rigid bodies; triggers only
// report OnTriggerEnter/Stay/Exit to the components of both objects, and only when at least one of
// the two has a Rigidbody (a kinematic one is enough). A collider belongs to the nearest live
// Rigidbody on its object or an ancestor; without one it is static.
//
// Shape edits (size, radius, trigger flag, centre) are picked up at the next fixed step or query.
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/PhysicsMember.h"

namespace hc::engine {

class Rigidbody;
struct ColliderProxy;

class Collider : public PhysicsMember<Collider> {
 public:
  // The shape in the collider's own unscaled space, as the physics world builds it.
  struct Shape {
    enum class Kind { Box, Sphere, Capsule, Convex };
    Kind kind = Kind::Box;
    glm::vec3 size{1.0f};                            // box: full edge lengths
    float radius = 0.5f;                             // sphere and capsule
    float height = 2.0f;                             // capsule: tip to tip along the axis
    int axis = 1;                                    // capsule: 0 = X, 1 = Y, 2 = Z
    const std::vector<glm::vec3>* points = nullptr;  // convex: hull points
  };

  ~Collider() override;

  bool IsTrigger() const { return _trigger; }
  void SetTrigger(bool trigger);
  // Offset of the shape from the object's origin, in the object's local space.
  const glm::vec3& Center() const { return _center; }
  void SetCenter(const glm::vec3& center);  // non-finite or beyond-1e6 values are refused (warning)

  int Layer() const;
  const std::string& Tag() const;
  bool CompareTag(std::string_view tag) const;

  // The live Rigidbody this collider moves with, or nullptr for a static collider.
  Rigidbody* AttachedRigidbody() const;

  // The point of this collider nearest to `position` (world space). A point inside the shape is
  // its own answer. Works whether or not the collider is currently in the world.
  glm::vec3 ClosestPoint(const glm::vec3& position) const;

  // World pose of the shape: the object's pose with Center applied, and the object's scale.
  glm::vec3 WorldCenter() const;

  virtual Shape Describe() const = 0;

 protected:
  // Subclasses call this when their shape changed so the world rebuilds it.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  glm::vec3 _center{0.0f};
  bool _trigger = false;
  ColliderProxy* _proxy = nullptr;  // set while the world holds this collider
};

}  // namespace hc::engine
