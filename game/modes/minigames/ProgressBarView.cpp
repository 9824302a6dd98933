/*
 * Keeps a reported value and a drawn value apart: OnProgressChange moves only the target, and
 * UpdateProgress brings the drawn value closer each frame.
 */
#include "game/modes/minigames/ProgressBarView.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace hc::modes::minigames {

carving::IProgressListener* ProgressBarView::Init(float startValue) {
  _target = _shown = std::clamp(startValue, 0.0f, 1.0f);
  Apply();
  return this;
}

void ProgressBarView::OnProgressChange(float newProgress) {
  // A NaN would pass through the clamp and then stay in the shown value for good.
  if (std::isnan(newProgress)) return;
  _target = std::clamp(newProgress, 0.0f, 1.0f);
}

void ProgressBarView::UpdateProgress(float deltaSeconds) {
  // A frame of 0.05 s closes 40% of the gap; from 0.125 s up the share is capped at 1, so the bar
  // never overshoots.
  const float k = std::clamp(kEaseSpeed * deltaSeconds, 0.0f, 1.0f);
  _shown += (_target - _shown) * k;
  if (std::abs(_target - _shown) < 0.0005f) _shown = _target;
  Apply();
}

void ProgressBarView::Apply() {
  if (engine::Image* fill = _fillImage.Get()) fill->SetFillAmount(_shown);
  if (engine::RectTransform* marker = _marker.Get()) {
    const glm::vec2 y(marker->AnchorMin().y, marker->AnchorMax().y);
    marker->SetAnchors({_shown, y.x}, {_shown, y.y});
  }
}

}  // namespace hc::modes::minigames
