/*
 * Registers the builders of the mini-games' play, win and fail screens under their names, so a
 * screen can be made from its name alone.
 */
#include "app/minigames/PlayScreenTemplates.h"

#include "engine/core/Templates.h"

namespace hc::app::minigames {

void RegisterMiniGameScreenTemplates() {
  engine::Templates::Register(kScreenGameTugWar, BuildScreenGameTugWar);
  engine::Templates::Register(kScreenGameGlassBridge, BuildScreenGameGlassBridge);
  engine::Templates::Register(kScreenGameRedLight, BuildScreenGameRedLight);
  engine::Templates::Register(kScreenMiniGameWin, BuildScreenMiniGameWin);
  engine::Templates::Register(kScreenMiniGameFail, BuildScreenMiniGameFail);
}

}  // namespace hc::app::minigames
