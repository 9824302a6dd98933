#pragma once
// What a ray or sphere cast found.
#include <glm/vec3.hpp>

namespace hc::engine {

class Collider;

struct RaycastHit {
  glm::vec3 point{0.0f};   // world point of contact
  glm::vec3 normal{0.0f};  // surface normal at the point, facing the caster
  float distance = 0.0f;   // how far the ray (or the sphere's centre) travelled to the contact
  Collider* collider = nullptr;
};

}  // namespace hc::engine
