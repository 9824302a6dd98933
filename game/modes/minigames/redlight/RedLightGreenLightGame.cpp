/*
 * Connects the mini-game's outer calls to the level, the input and the play screen. InitGame hands
 * the level a set of callbacks; from then on the level and its characters drive the screen, the
 * slow motion and the end of the game through them. StartGame points the camera at the player, and
 * PlayGame opens the countdown and shows the screen. InitGame comes before PlayGame, as the level
 * runs on the callbacks it was given.
 */
#include "game/modes/minigames/redlight/RedLightGreenLightGame.h"

#include "game/modes/minigames/InputController.h"
#include "game/modes/minigames/MiniGameSlowMotion.h"
#include "game/modes/minigames/MiniGames.h"
#include "game/modes/minigames/redlight/LevelController.h"
#include "game/modes/minigames/redlight/PlayerRedLightGreenLight.h"
#include "game/modes/minigames/redlight/RedLightGreenLightConfig.h"
#include "game/modes/minigames/redlight/ScreenGameRedLightGreenLight.h"
#include "game/profile/DataManager.h"
#include "game/ui/screens/GUIController.h"

namespace hc::modes::minigames::redlight {

ScreenGameRedLightGreenLight* RedLightGreenLightGame::Screen() const {
  ui::GUIController* screens = ui::GUIController::Current();
  return screens ? screens->FoundScreen<ScreenGameRedLightGreenLight>() : nullptr;
}

// The index goes to the base class alone; the level plays the first record whatever it is.
void RedLightGreenLightGame::InitGame(int index) {
  MiniGame::InitGame(index);
  ClearEndGame();
  InputController* input = _inputController.Get();
  LevelController* level = _levelController.Get();
  // Without input, level or config the set-up ends here, and no callbacks reach the level.
  if (!input || !level || !redLightGreenLightConfig) return;
  // The callbacks copy this handle and test it on each call, so a screen destroyed in the meantime
  // is skipped.
  engine::Handle<ScreenGameRedLightGreenLight> screen(Screen());
  if (ScreenGameRedLightGreenLight* play = screen.Get()) play->Init(*input);
  input->_resetStickOnDisable = false;
  input->Init();
  // The slow motion is the scene's; a mini-game run outside one plays at full speed.
  engine::Handle<MiniGameSlowMotion> slow(MiniGames::IsAwake() ? MiniGames::Instance().SlowMotionController()
                                                               : nullptr);
  level->Init(*redLightGreenLightConfig, input,
              {.showCounter =
                   [screen](bool show) {
                     if (screen) screen->ShowCounter(show);
                   },
               .setText =
                   [screen](const std::string& text) {
                     if (screen) screen->SetText(text);
                   },
               .showInformation =
                   [screen](bool show) {
                     if (screen) screen->ShowInformation(show);
                   },
               .showTextInformation =
                   [screen](bool canMove) {
                     if (screen) screen->ShowTextInformation(canMove);
                   },
               .showFinger =
                   [screen](bool show) {
                     if (screen) screen->ShowFinger(show);
                   },
               .onEndGameAction = [this](bool isWin) { EndGame(isWin); },
               .onShootAction =
                   [slow] {
                     // This one is for the player being shot; a caught runner gets the other slow
                     // motion below.
                     if (slow) slow->DeadSlowMo();
                   },
               .onCatchAction =
                   [slow] {
                     if (slow) slow->DoSlowMotion();
                   }});
}

void RedLightGreenLightGame::StartGame(CameraAction onSetCameraAction) {
  if (!onSetCameraAction || !_levelController) return;
  if (PlayerRedLightGreenLight* player = _levelController->Player())
    onSetCameraAction(&player->GetTransform(), profile::TypeMiniGameEnum::RedLightGreenLight);
}

void RedLightGreenLightGame::PlayGame() {
  // The callback keeps a handle of its own instead of this, since it runs later, when the
  // countdown reaches its start.
  engine::Handle<InputController> input = _inputController;
  if (LevelController* level = _levelController.Get())
    level->Started([input] {
      if (InputController* walk = input.Get()) walk->ActivateInput();
    });
  // The screen is asked for at once, without waiting for the countdown, which shows its counter
  // and text there.
  if (ui::GUIController* screens = ui::GUIController::Current())
    if (ScreenGameRedLightGreenLight* play = Screen()) screens->ShowScreen(*play);
}

void RedLightGreenLightGame::HidePlayScreen() {
  // Input goes off even when there is no screen to hide.
  if (InputController* input = _inputController.Get()) input->DisableInput();
  if (ui::GUIController* screens = ui::GUIController::Current())
    if (ScreenGameRedLightGreenLight* play = Screen()) screens->HideScreen(*play);
}

void RedLightGreenLightGame::UpdateSkin() {
  if (LevelController* level = _levelController.Get())
    if (PlayerRedLightGreenLight* player = level->Player())
      player->SetSkins(profile::DataManager::Instance().PlayerData().SkinData.CurrentTypeSkin);
}

// Reads the record copied by the level's Init: before that it is a default record's reward, and
// without a level 0.
int RedLightGreenLightGame::Reward() const {
  const LevelController* level = _levelController.Get();
  return level ? level->CurrentRedLightGreenLightData().Reward() : 0;
}

}  // namespace hc::modes::minigames::redlight
