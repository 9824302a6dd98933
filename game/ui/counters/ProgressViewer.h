#pragma once
// The carving progress on a slider, easing toward each new value (or jumping, as a fast counter).
// A plain record inside its screen, which forwards its creation, frames and destruction.
#include "engine/core/Object.h"
#include "game/base/IProgressListener.h"
#include "game/ui/counters/SmoothFloatChanger.h"

namespace hc::engine {
class Slider;
}

namespace hc::ui {

class ProgressViewer : public base::IProgressListener {
 public:
  engine::Handle<engine::Slider> _progressSlider;
  bool _isFastCounter = false;

  // Starts at `startValue`; returns itself for the level's listener list.
  base::IProgressListener* Init(float startValue);
  void UpdateProgress();
  void OnProgressChange(float newProgress) override;
  base::IProgressListener* OnDestroyProgress() { return this; }

  float ShownValue() const { return _smoothFloatChanger.CurValue(); }

 private:
  void Show();

  SmoothFloatChanger _smoothFloatChanger;
};

}  // namespace hc::ui
