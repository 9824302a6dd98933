/*
 * Pairs the names of the main mode's level screens with their builder functions in the engine's
 * template registry, so each can be built by name.
 */
#include "app/screens/GameScreenTemplates.h"

#include "engine/core/Templates.h"

namespace hc::app::screens {

void RegisterGameScreenTemplates() {
  engine::Templates::Register(kScreenTopTemplate, BuildScreenTop);
  engine::Templates::Register(kScreenGameTemplate, BuildScreenGame);
  engine::Templates::Register(kScreenWinTemplate, BuildScreenWin);
  engine::Templates::Register(kScreenFailTemplate, BuildScreenFail);
}

}  // namespace hc::app::screens
