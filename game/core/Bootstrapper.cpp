/*
 * Checks its two needs, a configuration and an ad service, then hands over to a routine that ends
 * in one of three ways: it skips straight on, gives the progress bar a callback, or waits unseen.
 * All three lead to LoadNextScene, which checks the build order before it loads.
 */
#include "game/core/Bootstrapper.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/ads/AdsService.h"
#include "game/core/AdsStartWait.h"
#include "game/core/BootstrapperFakeLoading.h"
#include "game/core/RunningAdsService.h"

namespace hc::core {

void Bootstrapper::Start() {
  if (!_bootstrapperConfig) {
    engine::Log::Error("Error BootstrapperConfig is NULL");
    return;
  }
  if (!_adsService) _adsService.Reset(RunningAdsService());
  if (!_adsService) {
    engine::Log::Error("Error AdsService is NULL");
    return;
  }
  StartRoutine(Boot());
}

engine::Routine Bootstrapper::Boot() {
  co_await engine::NextFrame{};
  const BootstrapperConfig& config = *_bootstrapperConfig;
  if (config.SkipBootstrapperScene()) {
    LoadNextScene();
    co_return;
  }
  if (ads::AdsService* service = _adsService.Get()) service->ManualInitialization();
  if (config.InitializeAdsWithFakeLoading()) {
    if (BootstrapperFakeLoading* bar = _bootstrapperFakeLoading.Get()) {
      bar->Init([this] { LoadNextScene(); }, config.MaxAdsWaitSeconds());
      co_return;
    }
    // Without its bar the boot would stand still for good; it waits the same way, unseen.
    engine::Log::Warning(
        "Bootstrapper: no progress bar in the boot scene; waiting for the ad network without one");
  }
  co_await engine::NextFrame{};
  // Lives in the routine's own frame, so the reference the condition below captures stays valid
  // while the routine is suspended.
  AdsStartWait ads(config.MaxAdsWaitSeconds());
  co_await engine::WaitUntil{[&ads] { return ads.IsOver(); }};
  co_await engine::WaitForSeconds{0.1f};
  LoadNextScene();
}

void Bootstrapper::LoadNextScene() {
  auto& scenes = engine::Engine::Current().Scenes();
  const engine::Scene& active = scenes.ActiveScene();
  const int next = active.BuildIndex() + 1;
  // A scene with build index -1 gives 0 here and would load the first scene of the build. With
  // three scenes, index 2 gives 3, which is past the end.
  if (next <= 0 || next >= scenes.SceneCountInBuild()) {
    engine::Log::Error("Bootstrapper: no scene after '" + active.Name() + "' in the build order");
    return;
  }
  scenes.LoadScene(next);
}

}  // namespace hc::core
