#pragma once
// Drives the loading screen of a game scene for its orchestrator, and decides after each loading
// which interstitial, if any, is shown:
//
//   - the first menu ever on this device shows none (and marks the device with "IS_FIRST_MENU");
//   - neither does any loading before the tutorial is passed;
//   - the first loading after that in a run shows the start interstitial, once per run;
//   - every later one the regular interstitial.
//
// While the start interstitial is still to come, or the provider is still starting, the loading
// lasts `_timeFakeMultiplierInitialAds` times longer, giving the network time to load it.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/base/StateGameEnum.h"
#include "game/core/FakeLoadingRequest.h"

namespace hc::core {

class ScreenFakeLoading;

class FakeLoadingController : public engine::Component {
 public:
  static constexpr const char* kFirstMenuKey = "IS_FIRST_MENU";

  // Sets the application state, stretches the time while the start interstitial is pending and
  // starts the loading with the interstitial rule run just before the request's end action.
  void StartMenu(FakeLoadingRequest request, base::StateGameEnum setStateGame);
  // Shows the scene's loading screen with the request. A scene without one reports a failed load
  // and goes on without a bar: the start action at once, the end action once the scene may go on.
  // So does a loading whose screen is hidden before its bar is full (hiding stops its routine).
  void StartFakeLoading(FakeLoadingRequest request);
  // The interstitial rule; orchestrators also run it when the tool shop or the sticker book closes.
  void ShowInterstitial();

  float _timeFakeMultiplierInitialAds = 6.0f;

 private:
  engine::Routine LoadWithoutScreen(FakeLoadingRequest request);
  engine::Routine FinishIfCutShort(engine::Handle<ScreenFakeLoading> screen, std::shared_ptr<bool> ended,
                                   FakeLoadingRequest rest);

  engine::RoutineHandle _watch;
};

}  // namespace hc::core
