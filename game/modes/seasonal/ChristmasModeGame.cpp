/*
 * Finds the Christmas menu, play and fail screens by their concrete types and returns them as base
 * pointers. That conversion needs the full class definitions, which is why the screen headers are
 * included here.
 */
#include "game/modes/seasonal/ChristmasModeGame.h"

#include "game/modes/seasonal/ScreenMenuSeasonal.h"
#include "game/modes/seasonal/SeasonalScreens.h"
#include "game/ui/screens/GUIController.h"

namespace hc::modes::seasonal {
using ui::Screen;

ScreenMenuSeasonal* ChristmasModeGame::MenuScreen() const {
  return Screen<ScreenMenuChristmasMode>();
}

ui::ScreenGame* ChristmasModeGame::GameScreen() const {
  return Screen<ScreenGameChristmasMode>();
}

ui::ScreenFail* ChristmasModeGame::FailScreen() const {
  return Screen<ScreenFailChristmasMode>();
}

}  // namespace hc::modes::seasonal
