/*
 * Carries a mini-game run from its world being switched on to its result screen. EndGame accepts
 * one result, hides the play screen and schedules Win or Fail, which look up their screen, fill in
 * its settings and show it. Win also offers the first locked skin, through the skin controller of
 * the MiniGames instance.
 */
#include "game/modes/minigames/MiniGame.h"

#include "engine/audio/SoundSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/modes/minigames/MiniGames.h"
#include "game/modes/minigames/ScreenMiniGameFail.h"
#include "game/modes/minigames/ScreenMiniGameWin.h"
#include "game/modes/minigames/SkinController.h"
#include "game/ui/screens/GUIController.h"

namespace hc::modes::minigames {

// Does not clear the end flag: a derived class has to call ClearEndGame or Restart before another
// run, or EndGame will ignore its result.
void MiniGame::InitGame(int index) {
  _selectIndex = index;
  if (engine::GameObject* world = _worldTransform.Get()) world->SetActive(true);
}

void MiniGame::StartGame(CameraAction) {}

void MiniGame::DestroyGame() {
  if (engine::GameObject* world = _worldTransform.Get()) world->SetActive(false);
}

void MiniGame::EndGame(bool isWin) {
  if (_isEndGame) return;
  // Set before anything else happens, so a second report, even of the opposite result, returns
  // above.
  _isEndGame = true;
  HidePlayScreen();
  if (isWin) {
    if (!_effectsAudioClip.empty()) engine::Sound::PlayEffect(_effectsAudioClip);
    for (auto& effect : _effectsWinTransform)
      if (engine::GameObject* object = effect.Get()) object->SetActive(true);
  }
  if (!engine::Engine::Exists()) return;
  auto& engine = engine::Engine::Current();
  // The callback holds a plain this, so the id is kept for OnDestroy to cancel the call.
  _resultCall = engine.Delayed().Schedule(
      kResultDelaySeconds, [this, isWin] { isWin ? Win() : Fail(); }, false, this, engine.Clock());
}

void MiniGame::OnDestroy() {
  // An id of 0 means nothing was scheduled. The engine may already be gone at shutdown.
  if (_resultCall != 0 && engine::Engine::Exists()) engine::Engine::Current().Delayed().Cancel(_resultCall);
  _resultCall = 0;
}

void MiniGame::Win() {
  ui::GUIController* screens = ui::GUIController::Current();
  auto* screen = screens ? screens->FoundScreen<ScreenMiniGameWin>() : nullptr;
  if (!screen) return;
  ScreenMiniGameWin::Settings settings{.reward = Reward(), .typeMiniGame = _typeMiniGame};
  SkinController* skins = MiniGames::IsAwake() ? MiniGames::Instance().GetSkinController() : nullptr;
  // Without a skin controller the list is empty, which is why the block below can use skins
  // without a null check.
  const std::vector<SkinInformation> locked = skins ? skins->GetLockSkins() : std::vector<SkinInformation>{};
  if (!locked.empty()) {
    const SkinInformation& offer = locked.front();
    settings.unlockTypeSkin = offer.TypeSkin();
    settings.showSkin = true;
    settings.skinNameKey = offer._nameKey;
    // The callbacks hold a handle because they stay with the screen and may be called after the
    // controller is gone; then the unlock does nothing and the picture is null.
    engine::Handle<SkinController> owner(skins);
    settings.onUnlockSkinAction = [owner](profile::TypeSkinEnum type) {
      if (SkinController* controller = owner.Get()) controller->UnlockSkin(type);
    };
    settings.onTakePictureFunc = [owner, type = offer.TypeSkin()] {
      SkinController* controller = owner.Get();
      return controller ? controller->TakePicture(type) : nullptr;
    };
    skins->ShowModel(offer.TypeSkin());
  }
  screen->Init(std::move(settings));
  screens->ShowScreen(*screen);
}

void MiniGame::Fail() {
  ui::GUIController* screens = ui::GUIController::Current();
  auto* screen = screens ? screens->FoundScreen<ScreenMiniGameFail>() : nullptr;
  if (!screen) return;
  screen->Init({.typeMiniGame = _typeMiniGame});
  screens->ShowScreen(*screen);
}

}  // namespace hc::modes::minigames
