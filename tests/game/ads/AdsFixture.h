/*
 * Gives each test a clean ad environment and undoes it afterwards. The constructor adds the input
 * and sound systems, clears static state left by earlier tests, and installs a toast sink and a
 * factory that hands out the fixture's two fakes. A test calls Service or Started, drives the
 * adapter through `admob` and `yandex`, and reads `toasts`.
 */
#pragma once
// A fresh ad system per test over fake network clients: the service picks its adapter by the
// device language as in the game, and every toast the adapters show is written down.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/NullSoundBackend.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "game/ads/AdNetworks.h"
#include "game/ads/AdsService.h"
#include "game/ads/AdsStaticData.h"
#include "game/ads/AdsToast.h"
#include "game/ads/PrivacyPolicy.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/ui/BackKeyGate.h"
#include "tests/game/ads/FakeAdmobSdk.h"
#include "tests/game/ads/FakeYandexSdk.h"
#include "tests/support/EngineTest.h"

namespace hc::testing {

class AdsFixture : public EngineTest {
 protected:
  AdsFixture()
      : input(engine().AddSystem<engine::InputSystem>()),
        sound(engine().AddSystem<engine::SoundSystem>(std::make_unique<engine::NullSoundBackend>())) {
    ads::AdsStaticData::Reset();
    ui::BackKeyGate::ResetForTests();
    ads::AdsToast::Set([this](const std::string& text) { toasts.push_back(text); });
    // Both hooks capture `this` and sit in static holders, so the destructor has to clear them
    // before the fixture's members go away.
    ads::AdNetworks::SetFactory([this] { return ads::AdNetworkPorts{admob, yandex}; });
  }
  ~AdsFixture() override {
    ads::AdNetworks::SetFactory(nullptr);
    ads::AdsToast::Set(nullptr);
    ads::AdsStaticData::Reset();
    // The constructor sets no opener, but a test may; clearing it here keeps that opener from
    // reaching the next test.
    ads::PrivacyPolicy::SetOpener(nullptr);
  }

  ads::AdsService& Service(const std::string& language = "en") {
    // Written before the component exists, so the service finds the language in place whenever it
    // chooses its adapter.
    engine().App().systemLanguage = language;
    return engine::GameObject::Create("AdsService").AddComponent<ads::AdsService>();
  }
  // The service with its adapter started and nothing loaded yet.
  ads::AdsService& Started(const std::string& language = "en") {
    ads::AdsService& service = Service(language);
    service.ManualInitialization();
    // The start spans several frames, so IsInitialized is checked only after they have run.
    Frames(4);
    EXPECT_TRUE(service.IsInitialized());
    return service;
  }
  static std::string Localized(const std::string& key) {
    return localization::ZLocalizationManager::Instance().GetLocalText(key);
  }
  void Tap(glm::vec2 at = {270.0f, 480.0f}) {
    input.Inject(engine::InputEvent::Down(at));
    input.Inject(engine::InputEvent::Up(at));
  }
  void PressBack() {
    input.Inject(engine::InputEvent::KeyPress(engine::Key::Escape));
    input.Inject(engine::InputEvent::KeyRelease(engine::Key::Escape));
  }

  engine::InputSystem& input;
  engine::SoundSystem& sound;
  std::shared_ptr<FakeAdmobSdk> admob = std::make_shared<FakeAdmobSdk>();
  std::shared_ptr<FakeYandexSdk> yandex = std::make_shared<FakeYandexSdk>();
  std::vector<std::string> toasts;
};

}  // namespace hc::testing
