/*
 * Connects the page's buttons and the back key to actions supplied by the caller, and fills in the
 * time limit and sticker picture. The click listeners read _onStart and _onBook when a click
 * comes, so InitAction may run before or after Awake and may replace the actions later.
 */
#include "game/modes/sticker/ScreenMenuStickerMode.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/sticker/StickerPicture.h"
#include "game/modes/sticker/StickerTimeText.h"

namespace hc::modes::sticker {

void ScreenMenuStickerMode::Awake() {
  if (_playButton)
    _playButton->onClick.AddListener([this] {
      PlayClip(_buttonClickAudioClip);
      if (_onStart) _onStart();
    });
  if (_bookButton)
    _bookButton->onClick.AddListener([this] {
      PlayClip(_buttonClickAudioClip);
      if (_onBook) _onBook();
    });
}

void ScreenMenuStickerMode::Init(float timer, const std::string& icon) {
  if (_timerText) _timerText->SetText(LevelTimeText(timer));
  _icon = LoadStickerPicture(icon);
  // A picture that does not load leaves the image showing what it had before.
  if (_iconImage && _icon) _iconImage->SetSprite(_icon);
}

void ScreenMenuStickerMode::InitAction(std::function<void()> onStart, std::function<void()> onMainMode,
                                       std::function<void()> onBook) {
  _onStart = std::move(onStart);
  _onMainMode = std::move(onMainMode);
  _onBook = std::move(onBook);
}

void ScreenMenuStickerMode::BackButton() {
  PlayClip(_buttonClickAudioClip);
  if (_onMainMode) _onMainMode();
}

}  // namespace hc::modes::sticker
