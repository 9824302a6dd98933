#pragma once
// What a game scene's orchestrator asks of its loading screen:
//
//   _fakeLoadingController->StartMenu({.fakeTimeValue = 1.5f,
//                                      .startSliderValue = 0.1f,
//                                      .onStartLoadingAction = [this] { ... },
//                                      .onEndLoadingAction = [this] { Play(); },
//                                      .isCanContinueLoad = [this] { return _isInitial; },
//                                      .timeStop = 1.4f},
//                                     base::StateGameEnum::Menu);
#include <functional>

namespace hc::core {

struct FakeLoadingRequest {
  // Seconds of game time from the first fill to a full bar.
  float fakeTimeValue = 1.5f;
  // Fill the bar starts at, 0..1.
  float startSliderValue = 0.0f;
  // Runs at once when the loading starts.
  std::function<void()> onStartLoadingAction = nullptr;
  // Runs when the bar is full.
  std::function<void()> onEndLoadingAction = nullptr;
  // Asked every frame once the bar has reached `timeStop`; the bar stands still until it says
  // true. Without it the bar never stops.
  std::function<bool()> isCanContinueLoad = nullptr;
  float timeStop = 0.0f;
};

}  // namespace hc::core
