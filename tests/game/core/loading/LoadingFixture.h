#pragma once
// A scene with what a loading needs: the advertising service over a fake network (started or not,
// as the test says), the profile, the screen manager with a loading screen whose bar is a filled
// image, and the loading's controller.
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "game/ads/AdsService.h"
#include "game/core/FakeLoadingController.h"
#include "game/core/ScreenFakeLoading.h"
#include "game/profile/DataManager.h"
#include "game/profile/DefaultProfile.h"
#include "game/ui/screens/GUIController.h"
#include "tests/game/ads/FakeAdNetwork.h"
#include "tests/support/EngineTest.h"

namespace hc::testing {

class LoadingFixture : public EngineTest {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  // The service and the profile live across scenes, as in the game.
  void AddServices() {
    ads.reset();  // a network of an earlier run of the test gives its place up first
    ads = std::make_unique<FakeAdNetwork>(/*startsAtOnce=*/false);
    engine::GameObject::Create("AdsService").AddComponent<ads::AdsService>();
    ads::AdsService::Instance();  // the one instance
    profile::DataManager::Instance().Init("MainProfile", false, std::make_shared<profile::DefaultProfile>(),
                                          "EN");
  }
  // The provider is up with every interstitial loaded.
  void StartAds() {
    ads::AdsService::Instance().ManualInitialization();
    ASSERT_TRUE(RunUntil([this] { return ads->InitializeCalls() > 0; }, 1.0))
        << "the network was not started";
    ads->FinishStart(true);
    ASSERT_TRUE(RunUntil([] { return FakeAdNetwork::Initialized(); }, 1.0));
    ads->ready = {AdFormat::Interstitial, AdFormat::InterstitialStart};
    ads->Serve();
    ads->ServeEveryFrame();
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
  // The pause the ad networks keep between two full-screen ads: its time, and two presses of the
  // screen on two frames.
  void PassTheAdPause() {
    auto* input = engine::InputSystem::Current();
    if (!input) input = &engine().AddSystem<engine::InputSystem>();
    Seconds(21.0);
    for (int i = 0; i < 2; ++i) {
      input->Inject(engine::InputEvent::Down({10.0f, 10.0f}));
      input->Inject(engine::InputEvent::Up({10.0f, 10.0f}));
      Frames(1);
    }
  }
  bool ScreenShown() const { return screen->IsShowed() && screen->GetGameObject().ActiveInHierarchy(); }

  std::unique_ptr<FakeAdNetwork> ads;  // under the service, which takes its network at creation
  core::ScreenFakeLoading* screen = nullptr;
  engine::Image* bar = nullptr;
  core::FakeLoadingController* controller = nullptr;
};

}  // namespace hc::testing
