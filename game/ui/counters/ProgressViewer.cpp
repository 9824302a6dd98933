/*
 * Turns progress notifications into slider positions, either at once or through a changer that
 * UpdateProgress advances and that redraws only when the value moved.
 */
#include "game/ui/counters/ProgressViewer.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace hc::ui {

base::IProgressListener* ProgressViewer::Init(float startValue) {
  // A NaN never equals itself, so as a start value it would make UpdateValue report a change on
  // every call until a finite progress arrived.
  _smoothFloatChanger.Init(std::isfinite(startValue) ? startValue : 0.0f);
  Show();
  return this;
}

void ProgressViewer::UpdateProgress() {
  if (_smoothFloatChanger.UpdateValue()) Show();
}

void ProgressViewer::OnProgressChange(float newProgress) {
  if (!std::isfinite(newProgress)) return;  // a cookie without pieces has no progress to show
  if (_isFastCounter) {
    _smoothFloatChanger.Init(newProgress);
    Show();
  } else {
    _smoothFloatChanger.SetNewValue(newProgress);
  }
}

void ProgressViewer::Show() {
  if (engine::Slider* slider = _progressSlider.Get())
    slider->SetValueWithoutNotify(_smoothFloatChanger.CurValue());
}

}  // namespace hc::ui
