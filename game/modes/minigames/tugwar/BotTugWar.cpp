/*
 * Sets a puller up like the player's, but with its configured skin in place of the profile's.
 */
#include "game/modes/minigames/tugwar/BotTugWar.h"

namespace hc::modes::minigames::tugwar {

void BotTugWar::Init() {
  SetSkins(_typeSkinBot);
  StandBy();
}

}  // namespace hc::modes::minigames::tugwar
