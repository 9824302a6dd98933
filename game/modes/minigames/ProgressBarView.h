#pragma once
// A play screen's progress bar: a filled image that eases toward each new share the level reports,
// with an optional marker riding the fill's edge. A plain record inside its screen, which forwards
// its frames.
#include "engine/core/Object.h"
#include "game/carving/level/IProgressListener.h"

namespace hc::engine {
class Image;
class RectTransform;
}  // namespace hc::engine

namespace hc::modes::minigames {

class ProgressBarView : public carving::IProgressListener {
 public:
  static constexpr float kEaseSpeed = 8.0f;

  engine::Handle<engine::Image> _fillImage;
  // Its anchor follows the fill along the bar.
  engine::Handle<engine::RectTransform> _marker;

  // Starts at `startValue` at once; returns itself for the level's listener list.
  carving::IProgressListener* Init(float startValue);
  void OnProgressChange(float newProgress) override;
  void UpdateProgress(float deltaSeconds);

  float Target() const { return _target; }
  float Shown() const { return _shown; }

 private:
  void Apply();
  float _target = 0.0f;
  float _shown = 0.0f;
};

}  // namespace hc::modes::minigames
