#pragma once
// A puff of sparks that goes off each time its object is switched on: a runner hit, a cheer.
#include <glm/vec4.hpp>

namespace hc::engine {
class GameObject;
class Transform;
}  // namespace hc::engine

namespace hc::app::minigames {

engine::GameObject& BuildBurst(engine::Transform* parent, const glm::vec4& colour, int count, float speed);

}  // namespace hc::app::minigames
