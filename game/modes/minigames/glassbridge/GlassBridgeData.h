#pragma once
// One glass-bridge level: how the character walks, how many rows of glass lie between the start
// and the finish, and how long a run of rows on one side may be.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "game/modes/minigames/BaseDataMiniGame.h"

namespace hc::modes::minigames::glassbridge {

struct GlassBridgeData : BaseDataMiniGame {
  static constexpr int kMaxRows = 200;

  float _moveSpeed = 2.5f;
  float _rotateSpeed = 10.0f;
  float _maxVelocityChange = 1.0f;
  int _countLine = 8;
  // x: the shortest run of rows on one side; y: one past the longest.
  glm::ivec2 _maxOneLine{1, 3};
  glm::vec4 _lightColorLevel{1.0f, 0.97f, 0.9f, 1.0f};

  float MoveSpeed() const { return _moveSpeed; }
  float RotateSpeed() const { return _rotateSpeed; }
  float MaxVelocityChange() const { return _maxVelocityChange; }
  int CountLine() const { return _countLine; }
  glm::ivec2 MaxOneLine() const { return _maxOneLine; }
};

}  // namespace hc::modes::minigames::glassbridge
