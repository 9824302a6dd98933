/*
 * Shows a saved design's icon and hands the player's choice to the owner's callbacks. InitAction
 * supplies those callbacks, Init loads a design and hides the groups, and OnShow fades them in.
 * Both buttons share one flag, so the first click wins until the next Init.
 */
#include "game/modes/creator/screens/ScreenCompleteCreateCookie.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/modes/creator/screens/SelectCookieButton.h"

namespace hc::modes::creator {

void ScreenCompleteCreateCookie::Awake() {
  if (_playButton) _playButton->onClick.AddListener([this] { Play(); });
  if (_menuButton) _menuButton->onClick.AddListener([this] { Menu(); });
}

void ScreenCompleteCreateCookie::InitAction(std::function<void(const profile::CreateCookieData&)> onPlay,
                                            std::function<void()> onMenu) {
  _onPlay = std::move(onPlay);
  _onMenu = std::move(onMenu);
}

void ScreenCompleteCreateCookie::Init(const profile::CreateCookieData& design) {
  // The screen keeps its own copy, so Play does not depend on the caller's design staying alive.
  _design = design;
  _done = false;
  if (_iconImage) {
    _icon = SelectCookieButton::GenerateSprite(design._cookieIconString);
    _iconImage->SetSprite(_icon);
  }
  FadeInGroups::Hide(_groups);
}

void ScreenCompleteCreateCookie::OnShow() {
  FadeInGroups::Reveal(_groups);
}

// Either way loads a scene or starts the carve: one of them, once.
void ScreenCompleteCreateCookie::Play() {
  if (_done) return;
  // Set before the callback, so a second click or a back press during it does nothing.
  _done = true;
  PlayClip(_buttonClickAudioClip);
  if (_onPlay) _onPlay(_design);
}

void ScreenCompleteCreateCookie::Menu() {
  if (_done) return;
  _done = true;
  PlayClip(_buttonClickAudioClip);
  if (_onMenu) _onMenu();
}

}  // namespace hc::modes::creator
