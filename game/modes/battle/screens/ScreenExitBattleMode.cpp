/*
 * Ties two buttons to two callbacks: exit calls the main mode action and close calls the close
 * action, each after the click sound and skipped when empty. The back button takes the close path,
 * so it does not give up the race.
 */
#include "game/modes/battle/screens/ScreenExitBattleMode.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace hc::modes::battle {

void ScreenExitBattleMode::Awake() {
  if (engine::Button* b = _exitBattleButton.Get()) b->onClick.AddListener([this] { Exit(); });
  if (engine::Button* b = _closeButton.Get()) b->onClick.AddListener([this] { Close(); });
}

void ScreenExitBattleMode::Exit() {
  PlayClip(_buttonClickAudioClip);
  if (OnOpenMainModeAction) OnOpenMainModeAction();
}

void ScreenExitBattleMode::Close() {
  PlayClip(_buttonClickAudioClip);
  if (OnCloseAction) OnCloseAction();
}

ui::ScreenButtons ScreenExitBattleMode::Buttons() const {
  return {{"exitBattleButton", _exitBattleButton.Get()}, {"closeButton", _closeButton.Get()}};
}

}  // namespace hc::modes::battle
