#pragma once
// What a tool touches: the touched piece's transform and the world point of the touch.
#include <glm/vec3.hpp>

namespace hc::engine {
class Transform;
}

namespace hc::carving {

class ICookiePart {
 public:
  virtual ~ICookiePart() = default;
  virtual void GetDamage(engine::Transform& transformPart, const glm::vec3& contactPoint) = 0;
};

}  // namespace hc::carving
