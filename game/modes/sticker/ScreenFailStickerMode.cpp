/*
 * Shows the lost sticker and offers two exits that fade in one after the other. Awake makes both
 * groups transparent and wires the buttons, Init supplies the picture and the callbacks, and
 * OnShow starts the fades. Each exit checks both actions before it runs its own.
 */
#include "game/modes/sticker/ScreenFailStickerMode.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/modes/sticker/StickerPicture.h"

namespace hc::modes::sticker {

void ScreenFailStickerMode::Awake() {
  if (_restartCanvasGroup) _restartCanvasGroup->SetAlpha(0.0f);
  if (_menuCanvasGroup) _menuCanvasGroup->SetAlpha(0.0f);
  if (_restartButton) _restartButton->onClick.AddListener([this] { Restart(); });
  if (_menuButton) _menuButton->onClick.AddListener([this] { Menu(); });
}

void ScreenFailStickerMode::Init(const std::string& icon, std::function<void()> onRestart,
                                 std::function<void()> onMenu) {
  // The member shares ownership, so the sprite lives at least as long as this screen keeps it. If
  // no picture comes back, the image is left as it was.
  _icon = LoadStickerPicture(icon);
  if (_iconImage && _icon) _iconImage->SetSprite(_icon);
  _onRestart.Set(std::move(onRestart));
  _onMenu.Set(std::move(onMenu));
}

void ScreenFailStickerMode::OnShow() {
  PlayClip(_showAudioClip);
  if (_restartCanvasGroup)
    engine::Tweens::Fade(*_restartCanvasGroup, 1.0f, 0.5f).SetDelay(0.1f).SetUnscaled();
  // Retry is fully visible after 0.6 s, the menu only after 2.9 s. Unscaled time keeps the fades
  // running when game time is stopped.
  if (_menuCanvasGroup) engine::Tweens::Fade(*_menuCanvasGroup, 1.0f, 0.5f).SetDelay(2.4f).SetUnscaled();
}

// One way out only: retrying after leaving (or leaving twice) would load two scenes.
void ScreenFailStickerMode::Restart() {
  if (_onRestart.Done() || _onMenu.Done()) return;
  PlayClip(_buttonClickAudioClip);
  _onRestart.Run();
}

void ScreenFailStickerMode::Menu() {
  if (_onRestart.Done() || _onMenu.Done()) return;
  PlayClip(_buttonClickAudioClip);
  _onMenu.Run();
}

}  // namespace hc::modes::sticker
