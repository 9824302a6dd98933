/*
 * Shows the clock and the progress, both pushed in through listener calls. InitAction registers
 * the screen with the two sources and OnDestroy removes it through the same callbacks, so whatever
 * those callbacks reach must still exist when the screen is destroyed.
 */
#include "game/modes/sticker/ScreenGameStickerMode.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/sticker/StickerTimeText.h"

namespace hc::modes::sticker {

void ScreenGameStickerMode::InitAction(std::function<void()> onBack, ProgressListenerChange progress,
                                       TimeListenerChange time) {
  _onBack = std::move(onBack);
  _progressChange = std::move(progress);
  _timeChange = std::move(time);
  // Zeroed before registering, so a value reported during registration is not overwritten.
  OnProgressChange(0.0f);
  if (_progressChange) _progressChange(this, true);
  if (_timeChange) _timeChange(this, true);
}

void ScreenGameStickerMode::Init(float timeLevel) {
  OnTimerUpdate(timeLevel);
  _isInit = true;
}

void ScreenGameStickerMode::OnTimerUpdate(float seconds) {
  if (_timerText) _timerText->SetText(LevelTimeText(seconds));
}

void ScreenGameStickerMode::OnProgressChange(float newProgress) {
  // A NaN would pass through clamp unchanged, so non-finite input counts as 0.
  _progress = std::isfinite(newProgress) ? std::clamp(newProgress, 0.0f, 1.0f) : 0.0f;
  if (_progressFill) _progressFill->SetFillAmount(_progress);
  // Rounded down, so 0.999 reads 99% and 100% appears only at full progress.
  if (_progressText)
    _progressText->SetText(std::to_string(static_cast<int>(std::floor(_progress * 100.0f))) + "%");
}

void ScreenGameStickerMode::BackButton() {
  if (_onBack) _onBack();
}

void ScreenGameStickerMode::OnDestroy() {
  if (_progressChange) _progressChange(this, false);
  if (_timeChange) _timeChange(this, false);
}

}  // namespace hc::modes::sticker
