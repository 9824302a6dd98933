/*
 * Offers two ways out of a lost mini-game, both guarded by Leave so that only the first press
 * acts. Init must come before the screen is shown, since it supplies the mini-game type for the
 * log and rearms the guard. OnShow then starts the routine that fades the buttons in.
 */
#include "game/modes/minigames/ScreenMiniGameFail.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameManager.h"
#include "game/services/FirebaseAnalytics.h"
#include "game/ui/screens/GUIController.h"

namespace hc::modes::minigames {

void ScreenMiniGameFail::Awake() {
  if (engine::Button* restart = _restartButton.Get()) restart->onClick.AddListener([this] { Restart(); });
  if (engine::Button* skip = _skipButton.Get()) skip->onClick.AddListener([this] { Skip(); });
  if (engine::CanvasGroup* buttons = _buttonCanvasGroup.Get()) buttons->SetAlpha(0.0f);
}

void ScreenMiniGameFail::Init(Settings settings) {
  _settings = std::move(settings);
  _left = false;
}

void ScreenMiniGameFail::OnShow() {
  StartRoutine(Appear());
  PlayClip(_showAudioClip);
  if (services::FirebaseAnalytics::IsAwake())
    services::FirebaseAnalytics::Instance().SendLogFailLevel(_settings.typeMiniGame);
}

engine::Routine ScreenMiniGameFail::Appear() {
  co_await engine::NextFrame{};
  co_await engine::WaitForSecondsRealtime{0.1f};
  // The wait and the fade both run on real time, so the buttons still appear if the game's time
  // scale is zero.
  if (engine::CanvasGroup* buttons = _buttonCanvasGroup.Get())
    engine::Tweens::Fade(*buttons, 1.0f, kFadeSeconds).SetUnscaled();
}

bool ScreenMiniGameFail::Leave() {
  // Restart and Skip share this flag: pressing one and then the other runs the first alone.
  if (_left) return false;
  _left = true;
  PlayClip(buttonClickAudioClip);
  if (ui::GUIController* screens = ui::GUIController::Current())
    screens->HideScreen(*this);
  else
    Hide();
  return true;
}

void ScreenMiniGameFail::Restart() {
  if (!Leave()) return;
  auto& game = core::GameManager::Instance();
  // Set before the load, so that the flag is already in place when the new scene starts; Skip
  // clears it for the same reason.
  game.SetNeedSkipMenu(true);
  if (_settings.onRestartAction) _settings.onRestartAction();
  if (services::FirebaseAnalytics::IsAwake())
    services::FirebaseAnalytics::Instance().SendLogRestartLevel(_settings.typeMiniGame);
  game.LoadMiniGames();
}

void ScreenMiniGameFail::Skip() {
  if (!Leave()) return;
  auto& game = core::GameManager::Instance();
  game.SetNeedSkipMenu(false);
  game.LoadMenu();
}

ui::ScreenButtons ScreenMiniGameFail::Buttons() const {
  return {{"restartButton", _restartButton.Get()}, {"skipButton", _skipButton.Get()}};
}

}  // namespace hc::modes::minigames
