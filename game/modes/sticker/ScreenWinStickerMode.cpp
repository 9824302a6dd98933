/*
 * Shows the won picture and sends both the button and the back key through Menu, where the Done
 * check drops a repeated press before the click sound plays.
 */
#include "game/modes/sticker/ScreenWinStickerMode.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/modes/sticker/StickerPicture.h"

namespace hc::modes::sticker {

void ScreenWinStickerMode::Awake() {
  if (_menuCanvasGroup) _menuCanvasGroup->SetAlpha(0.0f);
  if (_menuButton) _menuButton->onClick.AddListener([this] { Menu(); });
}

void ScreenWinStickerMode::Init(const std::string& icon, std::function<void()> onMenu) {
  _icon = LoadStickerPicture(icon);
  if (_iconImage && _icon) _iconImage->SetSprite(_icon);
  _onMenu.Set(std::move(onMenu));
}

void ScreenWinStickerMode::OnShow() {
  PlayClip(_showAudioClip);
  // Counted in unscaled time, the button is fully visible 0.1 + 0.5 = 0.6 s after the screen
  // shows.
  if (_menuCanvasGroup) engine::Tweens::Fade(*_menuCanvasGroup, 1.0f, 0.5f).SetDelay(0.1f).SetUnscaled();
}

void ScreenWinStickerMode::Menu() {
  if (_onMenu.Done()) return;
  PlayClip(_buttonClickAudioClip);
  _onMenu.Run();
}

}  // namespace hc::modes::sticker
