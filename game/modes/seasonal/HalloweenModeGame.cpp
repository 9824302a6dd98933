#include "game/modes/seasonal/HalloweenModeGame.h"

#include "game/modes/seasonal/ScreenMenuSeasonal.h"
#include "game/modes/seasonal/SeasonalScreens.h"
#include "game/ui/screens/GUIController.h"

namespace hc::modes::seasonal {
namespace {

template <class T>
T* Screen() {
  ui::GUIController* screens = ui::GUIController::Current();
  return screens ? screens->FoundScreen<T>() : nullptr;
}

}  // namespace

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
