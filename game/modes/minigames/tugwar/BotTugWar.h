#pragma once
// A puller the player does not steer: a teammate or one of the other team, in its own outfit.
#include "game/modes/minigames/tugwar/PlayerTugWar.h"

namespace hc::modes::minigames::tugwar {

class BotTugWar : public PlayerTugWar {
 public:
  // Configured.
  profile::TypeSkinEnum _typeSkinBot = profile::TypeSkinEnum::Skin1;

  void Init() override;
};

}  // namespace hc::modes::minigames::tugwar
