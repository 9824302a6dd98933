/*
 * Connects the tug of war's level, input and screen, which do not hold each other directly.
 * InitGame does the wiring and must come before PlayGame, which shows the screen and starts the
 * countdown. From then on a tap travels from the input controller to the level's AddProgress, and
 * the result comes back through onEndGameAction into EndGame. DestroyGame takes the meter off the
 * level again.
 */
#include "game/modes/minigames/tugwar/TugWarGame.h"

#include "engine/core/GameObject.h"

#include "game/modes/minigames/tugwar/InputController.h"
#include "game/modes/minigames/tugwar/LevelController.h"
#include "game/modes/minigames/tugwar/PlayerTugWar.h"
#include "game/modes/minigames/tugwar/ScreenGameTugWar.h"
#include "game/modes/minigames/tugwar/TugWarConfig.h"
#include "game/profile/DataManager.h"
#include "game/ui/screens/GUIController.h"

namespace hc::modes::minigames::tugwar {

// Looked up anew on each call, so a missing controller gives null and callers have to test for it.
ScreenGameTugWar* TugWarGame::Screen() const {
  ui::GUIController* screens = ui::GUIController::Current();
  return screens ? screens->FoundScreen<ScreenGameTugWar>() : nullptr;
}

void TugWarGame::InitGame(int index) {
  MiniGame::InitGame(index);
  ClearEndGame();
  LevelController* level = _levelController.Get();
  // The base setup has run by now, but without a level or a configuration none of the callbacks
  // are wired.
  if (!level || !_tugWarConfig) return;
  // The lambdas keep a copy of this handle and test it at each call, so a callback that fires
  // after the screen is gone does nothing.
  engine::Handle<ScreenGameTugWar> screen(Screen());
  level->Init(*_tugWarConfig, {.showCounter =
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
                               .hidePlayScreen =
                                   [screen] {
                                     // The controller is fetched when the round ends, not captured
                                     // here, since it may be gone by then.
                                     if (ui::GUIController* screens = ui::GUIController::Current();
                                         screens && screen)
                                       screens->HideScreen(*screen);
                                   },
                               .onEndGameAction = [this](bool isWin) { EndGame(isWin); }});
  if (InputController* input = _inputController.Get()) {
    // Presses on the play screen pull; presses on a popup over it do not.
    if (ScreenGameTugWar* play = screen.Get()) input->_tapArea.Reset(&play->GetGameObject());
    // A handle again, so a tap that arrives after the level is destroyed is dropped.
    engine::Handle<LevelController> pulled(level);
    input->Init([pulled] {
      if (LevelController* rope = pulled.Get()) rope->AddProgress();
    });
  }
  if (ScreenGameTugWar* play = screen.Get()) play->Init(*level);
}

// Gives the caller the camera's target and nothing more; the round itself begins in PlayGame.
void TugWarGame::StartGame(CameraAction onSetCameraAction) {
  if (onSetCameraAction && _levelController)
    onSetCameraAction(_levelController->CenterCamera(), profile::TypeMiniGameEnum::TugWar);
}

void TugWarGame::PlayGame() {
  // Shown before Started, so the countdown's counter and text have a visible screen to appear on.
  if (ui::GUIController* screens = ui::GUIController::Current())
    if (ScreenGameTugWar* play = Screen()) screens->ShowScreen(*play);
  engine::Handle<InputController> input = _inputController;
  // Input is switched on from the countdown's start callback, so taps made during the countdown do
  // not pull. On a second call Started returns at once and this callback is not used.
  if (LevelController* level = _levelController.Get())
    level->Started([input] {
      if (InputController* taps = input.Get()) taps->ActivateInput();
    });
}

// Stops the taps only; the screen is hidden by the level's hidePlayScreen action.
void TugWarGame::HidePlayScreen() {
  if (InputController* input = _inputController.Get()) input->DisableInput();
}

void TugWarGame::DestroyGame() {
  MiniGame::DestroyGame();
  // The level holds a listener that lives inside the screen, so the two are separated while both
  // still exist.
  if (ScreenGameTugWar* play = Screen(); play && _levelController) play->OnDestroyProgress(*_levelController);
}

// Redresses the lead puller alone; the others keep the skin their Init gave them.
void TugWarGame::UpdateSkin() {
  if (LevelController* level = _levelController.Get())
    if (PlayerTugWar* player = level->Player())
      player->SetSkins(profile::DataManager::Instance().PlayerData().SkinData.CurrentTypeSkin);
}

// Taken from the record that Init loaded into the level, so before InitGame it is the default
// record's reward.
int TugWarGame::Reward() const {
  const LevelController* level = _levelController.Get();
  return level ? level->CurrentTugWarData().Reward() : 0;
}

}  // namespace hc::modes::minigames::tugwar
