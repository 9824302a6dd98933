#pragma once
// One red light, green light level: how the character walks, how long each light lasts, how fast
// the doll turns, and how the other runners behave.
#include <glm/vec2.hpp>

#include "game/modes/minigames/BaseDataMiniGame.h"

namespace hc::modes::minigames::redlight {

struct RedLightGreenLightData : BaseDataMiniGame {
  float _moveSpeed = 3.2f;
  float _rotateSpeed = 10.0f;
  float _maxVelocityChange = 1.0f;
  // Seconds of each light, and of the doll's turn between them.
  float _timeRotate = 2.5f;
  float _speedRotateTurret = 0.5f;
  // The other runners: their speeds, and how long after "red light" each stops (drawn afresh at
  // every red light; a runner still moving once the doll has turned is caught).
  glm::vec2 _botSpeed{2.0f, 3.4f};
  glm::vec2 _botReaction{0.1f, 0.55f};

  float MoveSpeed() const { return _moveSpeed; }
  float RotateSpeed() const { return _rotateSpeed; }
  float MaxVelocityChange() const { return _maxVelocityChange; }
  float TimeRotate() const { return _timeRotate; }
  float SpeedRotateTurret() const { return _speedRotateTurret; }
};

}  // namespace hc::modes::minigames::redlight
