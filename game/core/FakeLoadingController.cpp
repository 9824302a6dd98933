/*
 * Carries a scene through its loading phase so that the end action is still reached when the
 * loading screen is absent or disappears midway. StartMenu sets the application state, may
 * lengthen the bar, puts the interstitial ahead of the end action and hands over to
 * StartFakeLoading. That gives the request to the screen with a watching routine beside it, or
 * falls back to a routine that needs no screen. The ads service's start flag links the two ends:
 * ShowInterstitial raises it, and a later StartMenu reads it to choose the time.
 */
#include "game/core/FakeLoadingController.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "game/ads/AdsService.h"
#include "game/ads/InterstitialType.h"
#include "game/core/GameManager.h"
#include "game/core/RunningAdsService.h"
#include "game/core/ScreenFakeLoading.h"
#include "game/profile/DataManager.h"
#include "game/services/FirebaseAnalytics.h"
#include "game/ui/screens/GUIController.h"

namespace hc::core {

void FakeLoadingController::StartMenu(FakeLoadingRequest request, base::StateGameEnum setStateGame) {
  GameManager::Instance().SetStateGame(setStateGame);
  if (const ads::AdsService* service = RunningAdsService()) {
    // With the default factor of 6, a request for 1.5 seconds lasts 9. Without a running ads
    // service the time stays as asked.
    if (!service->IsStartShow() || service->InitialProcess())
      request.fakeTimeValue *= _timeFakeMultiplierInitialAds;
  }
  // Holding a handle lets the action notice that the controller is gone: the interstitial is then
  // skipped, but the caller's end action still runs.
  request.onEndLoadingAction = [self = engine::Handle<FakeLoadingController>(this),
                                end = std::move(request.onEndLoadingAction)] {
    if (FakeLoadingController* controller = self.Get()) controller->ShowInterstitial();
    if (end) end();
  };
  StartFakeLoading(std::move(request));
}

void FakeLoadingController::StartFakeLoading(FakeLoadingRequest request) {
  ui::GUIController* screens = ui::GUIController::Current();
  if (ScreenFakeLoading* screen = screens ? screens->FoundScreen<ScreenFakeLoading>() : nullptr) {
    screens->ShowScreen(*screen);
    StopRoutine(_watch);
    // Copied before the end action is wrapped and moved below. The start action is left out, since
    // the screen receives it with the full request and the fallback must not run it again.
    FakeLoadingRequest rest{.onEndLoadingAction = request.onEndLoadingAction,
                            .isCanContinueLoad = request.isCanContinueLoad};
    auto ended = std::make_shared<bool>(false);
    // The flag goes up before the caller's action runs, so an action that hides the screen is not
    // mistaken for a loading cut short.
    request.onEndLoadingAction = [ended, end = std::move(request.onEndLoadingAction)] {
      *ended = true;
      if (end) end();
    };
    screen->Init(std::move(request));
    if (!*ended) _watch = StartRoutine(FinishIfCutShort(screen, ended, std::move(rest)));
    return;
  }
  engine::Log::Error(
      "FakeLoadingController: the scene has no ScreenFakeLoading; it starts without a loading bar");
  if (services::FirebaseAnalytics::IsAwake()) services::FirebaseAnalytics::Instance().SendLogErrorLoad();
  StartRoutine(LoadWithoutScreen(std::move(request)));
}

engine::Routine FakeLoadingController::FinishIfCutShort(engine::Handle<ScreenFakeLoading> screen,
                                                        std::shared_ptr<bool> ended,
                                                        FakeLoadingRequest rest) {
  // Identifies this loading: if the count was 3 and later reads 4, the screen has taken a newer
  // request and this watch must stand down.
  const int mine = screen->LoadingCount();
  // Named: its captures own something (see engine/core/Routine.h).
  engine::WaitUntil over{[screen, ended, mine] {
    return *ended || !screen || screen->LoadingCount() != mine || !screen->IsLoading();
  }};
  co_await over;
  // Ended, or replaced by a later loading of the same screen: nothing is left to do here.
  if (*ended || (screen && screen->LoadingCount() != mine)) co_return;
  engine::Log::Warning(
      "FakeLoadingController: the loading screen went before its bar was full; the scene goes on without it");
  if (rest.isCanContinueLoad && !rest.isCanContinueLoad()) co_await engine::WaitUntil{rest.isCanContinueLoad};
  if (rest.onEndLoadingAction) rest.onEndLoadingAction();
}

engine::Routine FakeLoadingController::LoadWithoutScreen(FakeLoadingRequest request) {
  if (request.onStartLoadingAction) request.onStartLoadingAction();
  // The orchestrator wires its scene after asking for the loading; the end action waits for that.
  co_await engine::NextFrame{};
  if (request.isCanContinueLoad && !request.isCanContinueLoad())
    co_await engine::WaitUntil{request.isCanContinueLoad};
  if (request.onEndLoadingAction) request.onEndLoadingAction();
}

void FakeLoadingController::ShowInterstitial() {
  ads::AdsService* running = RunningAdsService();
  if (!running) {
    engine::Log::Error("AdsService not awake");
    return;
  }
  ads::AdsService& service = *running;
  if (!engine::Prefs::HasKey(kFirstMenuKey)) {
    engine::Prefs::SetInt(kFirstMenuKey, 1);
    engine::Prefs::Save();
    service.SetIsStartShow(true);
    return;
  }
  if (profile::DataManager::Instance().LastLevel() == 0) {
    service.SetIsStartShow(true);
    return;
  }
  if (!service.IsStartShow()) {
    service.SetIsStartShow(true);
    service.ShowInterstitial(ads::InterstitialType::InterstitialStart);
    return;
  }
  service.ShowInterstitial(ads::InterstitialType::Interstitial);
}

}  // namespace hc::core
