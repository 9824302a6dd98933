#pragma once
// The tug-of-war pullers' animation hooks: standing by, then leaning on the rope from "GO".
#include "game/modes/minigames/CharacterAnim.h"

namespace hc::modes::minigames::tugwar {

class PlayerAnim : public CharacterAnim {
 public:
  void Init() { SetIdleState(); }
  void StartGame() { Trigger(START_PARAM); }
};

}  // namespace hc::modes::minigames::tugwar
