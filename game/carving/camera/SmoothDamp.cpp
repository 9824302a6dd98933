#include "game/carving/camera/SmoothDamp.h"

#include <glm/geometric.hpp>

#include "game/carving/camera/CameraMath.h"

namespace hc::carving {

glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& goal, glm::vec3& velocity, float smoothTime,
                     float deltaTime) {
  if (!(deltaTime > 0.0f) || !IsFinite(goal)) return current;
  if (!(smoothTime > 0.0f) || !IsFinite(current) || !IsFinite(velocity)) {
    velocity = glm::vec3(0.0f);
    return goal;
  }
  // The spring's exact decay e^-x, by the rational approximation that stays accurate for the
  // frame times a game sees.
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const glm::vec3 change = current - goal;
  const glm::vec3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  glm::vec3 next = goal + (change + temp) * decay;
  // The approximation can step a hair past the goal on long frames; arriving is enough.
  if (glm::dot(goal - current, next - goal) > 0.0f) {
    next = goal;
    velocity = glm::vec3(0.0f);
  }
  return next;
}

}  // namespace hc::carving
