/*
 * Drives a loading bar by elapsed time rather than by real progress. Init stores the request and
 * starts the Loading routine, which runs the start action, fills the bar frame by frame, holds it
 * until the scene agrees to go on, then runs the end action and hides the screen. OnHide resets
 * the state flags if the screen goes away earlier.
 */
#include "game/core/ScreenFakeLoading.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/ui/screens/GUIController.h"

namespace hc::core {

void ScreenFakeLoading::Init(FakeLoadingRequest request) {
  SetParameterFakeLoading(request.fakeTimeValue, request.startSliderValue,
                          std::move(request.onStartLoadingAction), std::move(request.onEndLoadingAction));
  if (!GetGameObject().ActiveInHierarchy()) GetGameObject().SetActive(true);
  // The earlier routine must stop first, or two would move the same bar. Its end action has
  // already been overwritten above and won't run.
  StopRoutine(_routine);
  ++_loadingCount;
  _routine = StartRoutine(Loading(std::move(request.isCanContinueLoad), request.timeStop));
}

void ScreenFakeLoading::SetParameterFakeLoading(float fakeTimeValue, float startSliderValue,
                                                std::function<void()> startFakeAction,
                                                std::function<void()> endFakeAction) {
  _fakeTimeValue = fakeTimeValue;
  _startSliderValue = startSliderValue;
  _startFakeAction = std::move(startFakeAction);
  _fakeEndAction = std::move(endFakeAction);
}

void ScreenFakeLoading::ChangeVisualLoad(float value) {
  if (value != value) return;  // NaN
  _shown = std::clamp(value, 0.0f, 1.0f);
  if (engine::Image* image = _loadImage.Get()) image->SetFillAmount(_shown);
}

void ScreenFakeLoading::OnHide() {
  // Hiding the object stops the routine with it; the scene would then never hear its end.
  if (_loading)
    engine::Log::Warning("ScreenFakeLoading hidden before its bar was full; its end action won't run");
  _loading = false;
  _waitingAtStop = false;
}

engine::Routine ScreenFakeLoading::Loading(std::function<bool()> isCanContinueLoad, float timeStop) {
  _loading = true;
  // A zero, negative or NaN time becomes 0, so the loop ends on its first pass unless the scene
  // has to be waited for.
  const float duration = _fakeTimeValue > 0.0f ? _fakeTimeValue : 0.0f;
  const float start =
      std::clamp(_startSliderValue == _startSliderValue ? _startSliderValue : 0.0f, 0.0f, 1.0f);
  float elapsed = 0.0f;
  bool mustWait = static_cast<bool>(isCanContinueLoad);
  ChangeVisualLoad(start);
  // A copy is called, so an action that replaces the stored one through SetParameterFakeLoading
  // doesn't destroy itself while running.
  if (auto action = _startFakeAction) action();
  for (;;) {
    // The stop is asked for before the end: one long frame may carry the bar past both, and the
    // end action must never run over a scene that is not ready.
    if (mustWait && (elapsed > timeStop || elapsed >= duration)) {
      _waitingAtStop = true;
      // Asked once a frame until it first says yes, then not again. Elapsed time doesn't grow
      // meanwhile, so the bar resumes from where it stood.
      mustWait = !isCanContinueLoad();
      co_await engine::EndOfFrame{};
      continue;
    }
    _waitingAtStop = false;
    if (elapsed >= duration) break;
    co_await engine::EndOfFrame{};
    elapsed += engine::Time::DeltaTime();
    // With start 0.2, duration 2 and 0.5 elapsed this gives 0.2 + 0.5 * 0.8 / 2 = 0.4; an
    // overshoot past 1 is clamped in ChangeVisualLoad.
    ChangeVisualLoad(duration > 0.0f ? start + elapsed * (1.0f - start) / duration : 1.0f);
  }
  // Cleared before the hide below, so that OnHide doesn't warn about a loading that did finish.
  _loading = false;
  if (auto action = _fakeEndAction) action();
  co_await engine::WaitForSecondsRealtime{0.1f};
  if (ui::GUIController* screens = ui::GUIController::Current())
    screens->HideScreen(*this);
  else
    Hide();
}

}  // namespace hc::core
