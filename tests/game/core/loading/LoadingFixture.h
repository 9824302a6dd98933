#pragma once
// A scene with what a loading needs: the advertising service over a fake AdMob network that comes
// up only when the test says so, the profile, the screen manager with a loading screen whose bar is
// a filled image, and the loading's controller.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/NullSoundBackend.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "game/ads/AdNetworks.h"
#include "game/ads/AdsService.h"
#include "game/ads/AdsStaticData.h"
#include "game/ads/AdsToast.h"
#include "game/core/FakeLoadingController.h"
#include "game/core/ScreenFakeLoading.h"
#include "game/profile/DataManager.h"
#include "game/profile/DefaultProfile.h"
#include "game/ui/BackKeyGate.h"
#include "game/ui/screens/GUIController.h"
#include "tests/game/ads/FakeAdmobSdk.h"
#include "tests/game/ads/FakeYandexSdk.h"
#include "tests/support/EngineTest.h"

namespace hc::testing {

// The AdMob network that comes up when the test says so, or never.
class LateAdmobSdk : public FakeAdmobSdk {
 public:
  void Initialize(std::function<void()> onComplete) override {
    ++initializeCalls;
    _pending = std::move(onComplete);
  }
  bool Asked() const { return static_cast<bool>(_pending); }
  void CompleteInitialization() {
    ASSERT_TRUE(_pending) << "the network was not asked to start";
    auto done = std::move(_pending);
    _pending = nullptr;
    done();
  }

 private:
  std::function<void()> _pending;
};

class LoadingFixture : public EngineTest {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  LoadingFixture() { Systems(); }
  ~LoadingFixture() override {
    ads::AdNetworks::SetFactory(nullptr);
    ads::AdsToast::Set(nullptr);
    ads::AdsStaticData::Reset();
  }
  // What the ad adapters lean on, on every engine (again after a Restart).
  void Systems() {
    engine().AddSystem<engine::InputSystem>();
    engine().AddSystem<engine::SoundSystem>(std::make_unique<engine::NullSoundBackend>());
    ads::AdsStaticData::Reset();
    ui::BackKeyGate::ResetForTests();
    ads::AdsToast::Set([](const std::string&) {});
    ads::AdNetworks::SetFactory([this] { return ads::AdNetworkPorts{admob, yandex}; });
  }
  // The service and the profile live across scenes, as in the game.
  void AddServices() {
    engine().App().systemLanguage = "en";
    engine::GameObject::Create("AdsService").AddComponent<ads::AdsService>();
    profile::DataManager::Instance().Init("MainProfile", false, std::make_shared<profile::DefaultProfile>(),
                                          "EN");
  }
  // The network comes up with both interstitials loaded (the regular one is asked for first).
  void StartAds() {
    ads::AdsService::Instance().ManualInitialization();  // unless the game already asked
    // The adapter asks the network once its consent step is through, a few frames on.
    ASSERT_TRUE(RunUntil([this] { return admob->Asked(); }, 1.0));
    admob->CompleteInitialization();
    Frames(2);
    ASSERT_TRUE(ads::AdsService::Instance().IsInitialized());
    regular = admob->Fill(FakeAdmobSdk::Interstitial);
    start = admob->Fill(FakeAdmobSdk::Interstitial);
  }
  // The interstitials shown so far, by kind: "start", then "regular".
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown(start ? start->shows : 0, "start");
    shown.insert(shown.end(), regular ? regular->shows : 0, "regular");
    return shown;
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

  std::shared_ptr<LateAdmobSdk> admob = std::make_shared<LateAdmobSdk>();
  std::shared_ptr<FakeYandexSdk> yandex = std::make_shared<FakeYandexSdk>();
  std::shared_ptr<FakeFullScreenAd> regular;
  std::shared_ptr<FakeFullScreenAd> start;
  core::ScreenFakeLoading* screen = nullptr;
  engine::Image* bar = nullptr;
  core::FakeLoadingController* controller = nullptr;
};

}  // namespace hc::testing
