#pragma once
// Turns the input's two axes into a direction on the ground as the player sees it: up on the stick
// is away from the camera.
#include <glm/vec3.hpp>

#include "engine/core/Object.h"

namespace hc::engine {
class Transform;
}

namespace hc::modes::minigames {

class InputController;

class PlayerInputs {
 public:
  // `camera` may be empty: the main camera is used then.
  void Init(InputController* inputController, engine::Transform* camera = nullptr);
  // Zero without an input controller.
  glm::vec3 Direction() const;
  // Whether the player is pushing the stick or a key at all.
  bool GetAttackInputs() const;

 private:
  engine::Handle<InputController> _inputController;
  engine::Handle<engine::Transform> _camera;
};

}  // namespace hc::modes::minigames
