#pragma once
// The glass-bridge characters' animation hooks: walking, standing, and the two ends of a jump.
#include "game/modes/minigames/CharacterAnim.h"

namespace hc::modes::minigames::glassbridge {

class PlayerAnim : public CharacterAnim {
 public:
  void SetMoveState() { SetBool(MOVE_PARAM, true); }
  void SetIdleState() override { SetBool(MOVE_PARAM, false); }
  void SetJump() { Trigger(JUMP_PARAM); }
  void SetEndJump() { Trigger(END_JUMP_PARAM); }
};

}  // namespace hc::modes::minigames::glassbridge
