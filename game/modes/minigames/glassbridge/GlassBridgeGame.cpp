/*
 * Connects the level, the input and the play screen, and passes the steps of the mini-game on to
 * them. InitGame wires the level's callbacks to the screen and to EndGame, StartGame hands the
 * player's transform to the camera callback, and PlayGame starts the countdown that ends with
 * input coming on. The screen is looked up when needed and may be absent; the level is then set up
 * and started without it.
 */
#include "game/modes/minigames/glassbridge/GlassBridgeGame.h"

#include "game/modes/minigames/InputController.h"
#include "game/modes/minigames/glassbridge/GlassBridgeConfig.h"
#include "game/modes/minigames/glassbridge/LevelController.h"
#include "game/modes/minigames/glassbridge/PlayerGlassBridge.h"
#include "game/modes/minigames/glassbridge/ScreenGameGlassBridge.h"
#include "game/profile/DataManager.h"
#include "game/ui/screens/GUIController.h"

namespace hc::modes::minigames::glassbridge {

ScreenGameGlassBridge* GlassBridgeGame::Screen() const {
  ui::GUIController* screens = ui::GUIController::Current();
  return screens ? screens->FoundScreen<ScreenGameGlassBridge>() : nullptr;
}

void GlassBridgeGame::InitGame(int index) {
  MiniGame::InitGame(index);
  ClearEndGame();
  InputController* input = _inputController.Get();
  LevelController* level = _levelController.Get();
  if (!input || !level || !_glassBridgeConfig) return;
  engine::Handle<ScreenGameGlassBridge> screen(Screen());
  // Done before level->Init, which ends by reporting progress 0: a listener added after that would
  // miss the report.
  if (ScreenGameGlassBridge* play = screen.Get()) play->Init(*input, *level);
  input->_resetStickOnDisable = true;
  input->Init();
  // The screen callbacks hold a handle and test it on each call, as the level may outlive the
  // screen. The end of the game travels the other way, from the player through the level's action
  // to EndGame.
  level->Init(*_glassBridgeConfig, input,
              {.showCounter =
                   [screen](bool show) {
                     if (screen) screen->ShowCounter(show);
                   },
               .setText =
                   [screen](const std::string& text) {
                     if (screen) screen->SetText(text);
                   },
               .showProgress =
                   [screen](bool show) {
                     if (screen) screen->ShowProgress(show);
                   },
               .showFinger =
                   [screen](bool show) {
                     if (screen) screen->ShowFinger(show);
                   },
               .onEndGameAction = [this](bool isWin) { EndGame(isWin); }});
}

void GlassBridgeGame::StartGame(CameraAction onSetCameraAction) {
  if (!onSetCameraAction || !_levelController) return;
  if (PlayerGlassBridge* player = _levelController->Player())
    onSetCameraAction(&player->GetTransform(), profile::TypeMiniGameEnum::GlassBridge);
}

void GlassBridgeGame::PlayGame() {
  // Input comes on only when the countdown is over, so the controller is captured as a handle and
  // looked up again then.
  engine::Handle<InputController> input = _inputController;
  if (LevelController* level = _levelController.Get())
    level->Started([input] {
      if (InputController* walk = input.Get()) walk->ActivateInput();
    });
  if (ui::GUIController* screens = ui::GUIController::Current())
    if (ScreenGameGlassBridge* play = Screen()) screens->ShowScreen(*play);
}

void GlassBridgeGame::HidePlayScreen() {
  if (ui::GUIController* screens = ui::GUIController::Current())
    if (ScreenGameGlassBridge* play = Screen()) screens->HideScreen(*play);
}

void GlassBridgeGame::DestroyGame() {
  MiniGame::DestroyGame();
  // The screen is told only if the level is still there after the base class has done its part.
  if (ScreenGameGlassBridge* play = Screen(); play && _levelController)
    play->OnDestroyProgress(*_levelController);
}

void GlassBridgeGame::UpdateSkin() {
  if (LevelController* level = _levelController.Get())
    if (PlayerGlassBridge* player = level->Player())
      player->SetSkins(profile::DataManager::Instance().PlayerData().SkinData.CurrentTypeSkin);
}

int GlassBridgeGame::Reward() const {
  const LevelController* level = _levelController.Get();
  // Until InitGame has set up the level this is the reward of a default record; without a level it
  // is 0.
  return level ? level->CurrentGlassBridgeData().Reward() : 0;
}

}  // namespace hc::modes::minigames::glassbridge
