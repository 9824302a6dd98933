#pragma once
// Red light, green light's animation hooks: running, and standing still as one of a few statues
// chosen at random each time the character stops.
#include "engine/core/Random.h"
#include "game/modes/minigames/CharacterAnim.h"

namespace hc::modes::minigames::redlight {

class PlayerAnim : public CharacterAnim {
 public:
  void SetMoveState() { SetBool(MOVE_PARAM, true); }
  void SetIdleState() override {
    SetFloat(INDEX_FREEZE_PARAM, engine::Random::Value());
    SetBool(MOVE_PARAM, false);
  }
};

}  // namespace hc::modes::minigames::redlight
