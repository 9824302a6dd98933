#pragma once
// The boot scene's progress bar. It fills over `_fakeTimeValue` seconds of game time, stands still
// at `_stopTimeValue` until the ad provider is ready (or has had as long as the boot allows), and
// when full calls the action it was given and tells its listeners.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"

namespace hc::engine {
class Slider;
}

namespace hc::core {

class BootstrapperFakeLoading : public engine::Component {
 public:
  static constexpr float kDefaultMaxAdsWaitSeconds = 4.0f;

  // Stores the action, empties the bar, shows the bar's object and starts filling it.
  void Init(std::function<void()> onLoadNextSceneAction, float maxAdsWaitSeconds = kDefaultMaxAdsWaitSeconds);
  void ChangeVisualLoad(float value);
  // The bar's value as last shown.
  float VisualLoad() const { return _shown; }
  bool IsLoading() const { return _loading; }
  // Heard once the bar is full, after the action given to Init.
  engine::Signal<>& OnLoadNextScene() { return _onLoadNextScene; }

  engine::Handle<engine::Slider> _loadSlider;
  float _fakeTimeValue = 1.8f;
  float _stopTimeValue = 1.2f;

 private:
  engine::Routine Loading(float maxAdsWaitSeconds);

  std::function<void()> _onLoadNextSceneAction;
  engine::Signal<> _onLoadNextScene;
  engine::RoutineHandle _routine;
  float _shown = 0.0f;
  bool _loading = false;
};

}  // namespace hc::core
