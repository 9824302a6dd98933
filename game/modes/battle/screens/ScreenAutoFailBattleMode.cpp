/*
 * Plays the click sound and then calls the menu callback, if one is set, for the close button and
 * back button alike.
 */
#include "game/modes/battle/screens/ScreenAutoFailBattleMode.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace hc::modes::battle {

void ScreenAutoFailBattleMode::Awake() {
  if (engine::Button* b = _closeButton.Get()) b->onClick.AddListener([this] { Close(); });
}

void ScreenAutoFailBattleMode::Close() {
  PlayClip(_buttonClickAudioClip);
  if (OnOpenMainModeAction) OnOpenMainModeAction();
}

}  // namespace hc::modes::battle
