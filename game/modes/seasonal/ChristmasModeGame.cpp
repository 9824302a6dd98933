#include "game/modes/seasonal/ChristmasModeGame.h"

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
