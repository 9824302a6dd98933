#pragma once
// The loading screen of a game scene: a bar that runs from its start fill to full in a fixed time
// of game time while the orchestrator wires the scene, stands still at the stop point until the
// scene says it may go on, runs the end action when full and hides itself a moment later.
#include <functional>

#include "engine/core/Object.h"
#include "game/core/FakeLoadingRequest.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Image;
}

namespace hc::core {

class ScreenFakeLoading : public ui::GUIScreen {
 public:
  // A running loading is on screen: Init shows the screen's object if it is not yet.
  void Init(FakeLoadingRequest request);
  // Stores the time, the start fill and the two actions without starting.
  void SetParameterFakeLoading(float fakeTimeValue, float startSliderValue,
                               std::function<void()> startFakeAction, std::function<void()> endFakeAction);
  void ChangeVisualLoad(float value);
  float VisualLoad() const { return _shown; }
  bool IsLoading() const { return _loading; }
  // Whether the bar stands at its stop point waiting for the scene.
  bool IsWaitingAtStop() const { return _waitingAtStop; }
  // Counts the loadings Init started, so a watcher can tell its loading from a later one.
  int LoadingCount() const { return _loadingCount; }

  void OnHide() override;

  engine::Handle<engine::Image> _loadImage;
  float _fakeTimeValue = 1.5f;
  float _startSliderValue = 0.0f;

 private:
  engine::Routine Loading(std::function<bool()> isCanContinueLoad, float timeStop);

  std::function<void()> _fakeEndAction;
  std::function<void()> _startFakeAction;
  engine::RoutineHandle _routine;
  float _shown = 0.0f;
  bool _loading = false;
  bool _waitingAtStop = false;
  int _loadingCount = 0;
};

}  // namespace hc::core
