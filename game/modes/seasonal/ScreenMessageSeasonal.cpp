/*
 * Drives an announcement with two ways out: `Close` and `StartMode` both go through `Click` for
 * the sound and then call the action given to `InitAction`. The screen does not hide itself, so
 * the back action has to do it.
 */
#include "game/modes/seasonal/ScreenMessageSeasonal.h"

#include "engine/audio/SoundSystem.h"
#include "engine/ui/Button.h"

namespace hc::modes::seasonal {

void ScreenMessageSeasonal::Awake() {
  if (engine::Button* b = _closeButton.Get()) b->onClick.AddListener([this] { Close(); });
  if (engine::Button* b = _startModeButton.Get()) b->onClick.AddListener([this] { StartMode(); });
}

void ScreenMessageSeasonal::OnShow() {
  if (!_showAudioClip.empty()) PlayClip(_showAudioClip);
}

void ScreenMessageSeasonal::InitAction(std::function<void()> onBack, std::function<void()> onStartMode) {
  _onBack = std::move(onBack);
  _onStartMode = std::move(onStartMode);
}

void ScreenMessageSeasonal::Click() {
  // Stopping comes before the click clip, or the click would be cut off with the rest.
  if (_stopSoundsOnClick) engine::Sound::StopAllSounds();
  PlayClip(_buttonClickAudioClip);
}

void ScreenMessageSeasonal::Close() {
  Click();
  if (_onBack) _onBack();
}

void ScreenMessageSeasonal::StartMode() {
  Click();
  if (_onStartMode) _onStartMode();
}

}  // namespace hc::modes::seasonal
