/*
 * Offers restart or menu after a lost carve through callbacks given to Init, which also hides the
 * groups that OnShow then fades in. The first choice blocks the other.
 */
#include "game/modes/creator/screens/ScreenFailCreatorCookieMode.h"

#include "engine/ui/Button.h"

namespace hc::modes::creator {

void ScreenFailCreatorCookieMode::Awake() {
  if (_restartButton) _restartButton->onClick.AddListener([this] { Restart(); });
  if (_menuButton) _menuButton->onClick.AddListener([this] { Menu(); });
}

void ScreenFailCreatorCookieMode::Init(std::function<void()> onRestart, std::function<void()> onMenu) {
  _onRestart = std::move(onRestart);
  _onMenu = std::move(onMenu);
  // Opens the choice again when the screen is reused.
  _done = false;
  FadeInGroups::Hide(_groups);
}

void ScreenFailCreatorCookieMode::OnShow() {
  PlayClip(_showAudioClip);
  FadeInGroups::Reveal(_groups);
}

void ScreenFailCreatorCookieMode::Restart() {
  if (_done) return;
  // Set ahead of the callback, so a repeated click cannot restart twice.
  _done = true;
  PlayClip(_buttonClickAudioClip);
  if (_onRestart) _onRestart();
}

void ScreenFailCreatorCookieMode::Menu() {
  if (_done) return;
  _done = true;
  PlayClip(_buttonClickAudioClip);
  if (_onMenu) _onMenu();
}

}  // namespace hc::modes::creator
