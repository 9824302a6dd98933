#include "game/core/BootstrapperFakeLoading.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/core/AdsStartWait.h"

namespace hc::core {

void BootstrapperFakeLoading::Init(std::function<void()> onLoadNextSceneAction, float maxAdsWaitSeconds) {
  _onLoadNextSceneAction = std::move(onLoadNextSceneAction);
  ChangeVisualLoad(0.0f);
  GetGameObject().SetActive(true);
  StopRoutine(_routine);
  _routine = StartRoutine(Loading(maxAdsWaitSeconds));
}

void BootstrapperFakeLoading::ChangeVisualLoad(float value) {
  if (value != value) return;  // NaN
  _shown = std::clamp(value, 0.0f, 1.0f);
  if (engine::Slider* slider = _loadSlider.Get()) slider->SetValueWithoutNotify(_shown);
}

engine::Routine BootstrapperFakeLoading::Loading(float maxAdsWaitSeconds) {
  _loading = true;
  const float duration = _fakeTimeValue > 0.0f ? _fakeTimeValue : 0.0f;
  AdsStartWait ads(maxAdsWaitSeconds);
  float t = 0.0f;
  bool mustWait = true;
  for (;;) {
    // The stop is asked for before the end: one long frame may carry t past both, and the bar must
    // not finish over a provider it never asked about.
    if (mustWait && (t > _stopTimeValue || t >= duration)) {
      mustWait = !ads.IsOver();
      co_await engine::EndOfFrame{};
      continue;
    }
    if (t >= duration) break;
    co_await engine::EndOfFrame{};
    t += engine::Time::DeltaTime();
    ChangeVisualLoad(duration > 0.0f ? t / duration : 1.0f);
  }
  ChangeVisualLoad(1.0f);
  co_await engine::WaitForSecondsRealtime{0.1f};
  _loading = false;
  if (auto action = _onLoadNextSceneAction) action();
  _onLoadNextScene.Emit();
}

}  // namespace hc::core
