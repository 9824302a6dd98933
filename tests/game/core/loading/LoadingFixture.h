#pragma once
// A scene with what a loading needs: the advertising service over a fake network (started or not,
// as the test says), the profile, the screen manager with a loading screen whose bar is a filled
// image, and the loading's controller.
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/ads/AdsService.h"
#include "game/core/FakeLoadingController.h"
#include "game/core/ScreenFakeLoading.h"
#include "game/profile/DataManager.h"
#include "game/profile/DefaultProfile.h"
#include "game/ui/screens/GUIController.h"
#include "tests/game/ads/FakeAdsProvider.h"
#include "tests/support/EngineTest.h"

namespace hc::testing {

class LoadingFixture : public EngineTest {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  // The service and the profile live across scenes, as in the game.
  void AddServices() {
    auto owned = std::make_unique<FakeAdsProvider>();
    ads = owned.get();
    auto& service = engine::GameObject::Create("AdsService").AddComponent<ads::AdsService>();
    service.SetProvider(std::move(owned));
    ads::AdsService::Instance();  // the one instance
    profile::DataManager::Instance().Init("MainProfile", false, std::make_shared<profile::DefaultProfile>(),
                                          "EN");
  }
  // The provider is up with every interstitial loaded.
  void StartAds() {
    ads::AdsService::Instance().ManualInitialization();
    ads->FinishStart(true);
    ads->ready = {ads::AdFormat::Interstitial, ads::AdFormat::InterstitialStart};
  }
  // The screen manager with a loading screen, and the controller; call inside a scene's builder or
  // before the first frame.
  void AddLoadingScreen() {
    auto& screens = engine::GameObject::Create("GUIController").AddComponent<ui::GUIController>();
    auto& object = engine::GameObject::Create("ScreenFakeLoading", &screens.GetTransform());
    screen = &object.AddComponent<core::ScreenFakeLoading>();
    bar = &engine::GameObject::Create("Fill", &object.GetTransform()).AddComponent<engine::Image>();
    bar->SetType(engine::Image::Type::Filled);
    screen->_loadImage.Reset(bar);
    screens.currentScreens.emplace_back(screen);
    AddController();
  }
  void AddController() {
    controller =
        &engine::GameObject::Create("FakeLoadingController").AddComponent<core::FakeLoadingController>();
  }
  // Runs frames until `done` holds; false if it still does not after `seconds` of game time.
  template <class F>
  bool RunUntil(F done, double seconds) {
    for (double t = 0; t < seconds; t += kFrame) {
      engine().RunFrame(kFrame);
      if (done()) return true;
    }
    return false;
  }
  bool ScreenShown() const { return screen->IsShowed() && screen->GetGameObject().ActiveInHierarchy(); }

  FakeAdsProvider* ads = nullptr;  // owned by the service
  core::ScreenFakeLoading* screen = nullptr;
  engine::Image* bar = nullptr;
  core::FakeLoadingController* controller = nullptr;
};

}  // namespace hc::testing
