/*
 * Eases a progress bar and its percentage text towards the latest reported progress. InitAction
 * hands this screen to the listener callback with true, and OnDestroy does so with false.
 * OnProgressChange sets the target, and Update moves the display once Init has run.
 */
#include "game/modes/creator/screens/ScreenGameCreatorCookieMode.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hc::modes::creator {

void ScreenGameCreatorCookieMode::InitAction(std::function<void()> onBack,
                                             ProgressListenerChange onChangeProgressListener) {
  _onBack = std::move(onBack);
  _progressChange = std::move(onChangeProgressListener);
  _progress = _shown = 0.0f;
  if (_progressChange) _progressChange(this, true);
}

void ScreenGameCreatorCookieMode::OnProgressChange(float newProgress) {
  // NaN and infinity count as 0; clamp alone would let NaN through to the bar.
  _progress = std::isfinite(newProgress) ? std::clamp(newProgress, 0.0f, 1.0f) : 0.0f;
}

void ScreenGameCreatorCookieMode::Update() {
  if (!_isInit) return;
  // The bar glides after the pieces instead of jumping with each one.
  _shown += (_progress - _shown) * std::min(1.0f, engine::Time::UnscaledDeltaTime() * 10.0f);
  // Easing only nears the target (a 0.016 s frame covers 16% of the gap), so the last 0.001 is
  // closed here.
  if (std::abs(_progress - _shown) < 0.001f) _shown = _progress;
  if (_progressFill) _progressFill->SetFillAmount(_shown);
  if (_progressText)
    _progressText->SetText(std::to_string(static_cast<int>(std::round(_shown * 100.0f))) + "%");
}

void ScreenGameCreatorCookieMode::BackButton() {
  if (_onBack) _onBack();
}

void ScreenGameCreatorCookieMode::OnDestroy() {
  if (_progressChange) _progressChange(this, false);
  _progressChange = nullptr;
}

}  // namespace hc::modes::creator
