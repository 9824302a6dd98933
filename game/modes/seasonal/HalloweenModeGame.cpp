/*
 * Supplies the Halloween menu, play and fail screens to the seasonal mode it derives from, which
 * sees them through their base types. A new screen class has to derive from the matching base to
 * be returned here.
 */
#include "game/modes/seasonal/HalloweenModeGame.h"

#include "game/modes/seasonal/ScreenMenuSeasonal.h"
#include "game/modes/seasonal/SeasonalScreens.h"
#include "game/ui/screens/GUIController.h"

namespace hc::modes::seasonal {
using ui::Screen;

ScreenMenuSeasonal* HalloweenModeGame::MenuScreen() const {
  return Screen<ScreenMenuHalloweenMode>();
}

ui::ScreenGame* HalloweenModeGame::GameScreen() const {
  return Screen<ScreenGameHalloweenMode>();
}

ui::ScreenFail* HalloweenModeGame::FailScreen() const {
  return Screen<ScreenFailHalloweenMode>();
}

}  // namespace hc::modes::seasonal
