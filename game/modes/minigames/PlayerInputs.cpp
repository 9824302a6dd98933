/*
 * Reads the stick afresh on each call, turns it by the camera's rotation and flattens it, so
 * nothing is stored between calls but the two handles set in Init.
 */
#include "game/modes/minigames/PlayerInputs.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/modes/minigames/InputController.h"

namespace hc::modes::minigames {

void PlayerInputs::Init(InputController* inputController, engine::Transform* camera) {
  _inputController.Reset(inputController);
  _camera.Reset(camera);
}

glm::vec3 PlayerInputs::Direction() const {
  const InputController* input = _inputController.Get();
  if (!input) return glm::vec3(0.0f);
  const glm::vec3 axes(input->Horizontal(), 0.0f, input->Vertical());
  const engine::Transform* camera = _camera.Get();
  if (!camera)
    if (const engine::Camera* main = engine::Camera::Main()) camera = &main->GetTransform();
  glm::vec3 direction = camera ? camera->TransformDirection(axes) : axes;
  // Flattening shortens the vector: under a camera pitched 60 degrees down, a full forward push
  // comes out 0.5 long. Callers that need a steady speed must normalize it.
  direction.y = 0.0f;
  return direction;
}

bool PlayerInputs::GetAttackInputs() const {
  return glm::dot(Direction(), Direction()) > 0.0f;
}

}  // namespace hc::modes::minigames
