#pragma once
// The ad network as the game's own tests need it (screens, loading, upgrades, flows): the AdMob
// client under every ad service made while it lives, whose start waits for the test when asked
// to, whose ads are loaded on the test's word, and whose videos end as the test says. The service
// tells its callers one frame after an ad closes, as on a phone; run a frame after Close.
//
//   FakeAdNetwork ads;                       // before the ad service is made
//   ads.ready.insert(AdFormat::RewardedVideo);
//   ... the game asks for a video ...
//   ads.Close(ShowResult::Finished);  Frames(1);
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/ads/AdNetworks.h"
#include "game/ads/AdsService.h"
#include "game/ads/AdsToast.h"
#include "game/ads/ShowResult.h"
#include "tests/game/ads/FakeAdmobSdk.h"
#include "tests/game/ads/FakeYandexSdk.h"

namespace hc::testing {

enum class AdFormat { Interstitial, InterstitialStart, RewardedVideo };

class FakeAdNetwork {
 public:
  struct ShowCall {
    AdFormat format;
    std::shared_ptr<FakeFullScreenAd> ad;
  };

  // `startsAtOnce`: the network is up as soon as the service starts it; otherwise it waits for
  // FinishStart.
  explicit FakeAdNetwork(bool startsAtOnce = true) : _sdk(std::make_shared<Sdk>(*this)) {
    _sdk->completesInitialization = startsAtOnce;
    auto yandex = std::make_shared<FakeYandexSdk>();
    ads::AdNetworks::SetFactory([sdk = _sdk, yandex] { return ads::AdNetworkPorts{sdk, yandex}; });
    ads::AdsToast::Set([this](const std::string& text) { toasts.push_back(text); });
  }
  ~FakeAdNetwork() {
    ads::AdNetworks::SetFactory(nullptr);
    ads::AdsToast::Set(nullptr);
    _sdk->owner = nullptr;
  }
  FakeAdNetwork(const FakeAdNetwork&) = delete;
  FakeAdNetwork& operator=(const FakeAdNetwork&) = delete;

  // Answers a start the service began while the network was set to wait.
  void FinishStart(bool ok) {
    ASSERT_FALSE(_starts.empty()) << "no start to finish";
    auto done = std::move(_starts.front());
    _starts.pop_front();
    if (ok && done) done();
  }
  int InitializeCalls() const { return _sdk->initializeCalls; }
  static bool Initialized() {
    return ads::AdsService::IsAwake() && ads::AdsService::Instance().IsInitialized();
  }

  // Answers every load the adapter has asked for of the formats in `ready`; the adapter asks
  // again after each ad, so call it before each show (the game's Frames do through the pump).
  void Serve() {
    PickUpShows();
    if (ready.count(AdFormat::RewardedVideo))
      while (_sdk->Pending(FakeAdmobSdk::Rewarded) > 0)
        Track(AdFormat::RewardedVideo, _sdk->Fill(FakeAdmobSdk::Rewarded));
    if (ready.count(AdFormat::Interstitial) || ready.count(AdFormat::InterstitialStart))
      while (_sdk->Pending(FakeAdmobSdk::Interstitial) > 0) {
        // The start interstitial has a placement of its own.
        const bool start =
            _sdk->loads[FakeAdmobSdk::Interstitial].front().id.find("start") != std::string::npos;
        Track(start ? AdFormat::InterstitialStart : AdFormat::Interstitial,
              _sdk->Fill(FakeAdmobSdk::Interstitial));
      }
  }

  // Every ad shown so far, in order.
  const std::vector<AdFormat>& Shown() {
    PickUpShows();
    return _shown;
  }
  std::set<AdFormat> ready;
  std::vector<std::string> toasts;

  // Ends the oldest ad on screen: watched to the end, closed early, or failed to present.
  void Close(ads::ShowResult result) {
    PickUpShows();
    ASSERT_FALSE(_shows.empty()) << "no ad on screen";
    ShowCall call = std::move(_shows.front());
    _shows.pop_front();
    switch (result) {
      case ads::ShowResult::Finished:
        call.ad->Open();
        call.ad->Earn();
        call.ad->Close();
        break;
      case ads::ShowResult::Skipped:
        call.ad->Open();
        call.ad->Close();
        break;
      case ads::ShowResult::Failed:
        call.ad->FailToPresent();
        break;
    }
  }
  // Rewarded videos the game has put on screen and the test has not closed yet.
  int Showing() {
    PickUpShows();
    return static_cast<int>(_shows.size());
  }

  // A component that serves the network every frame, so that an ad is always loaded when the
  // game asks; it survives scene loads.
  void ServeEveryFrame() {
    engine::GameObject& object = engine::GameObject::Create("FakeAdNetworkPump");
    engine::GameObject::DontDestroyOnLoad(object);
    object.AddComponent<Pump>().network = this;
  }

 private:
  class Sdk : public FakeAdmobSdk {
   public:
    explicit Sdk(FakeAdNetwork& network) : owner(&network) {}
    void Initialize(std::function<void()> onComplete) override {
      ++initializeCalls;
      if (completesInitialization) {
        if (onComplete) onComplete();
      } else if (owner) {
        owner->_starts.push_back(std::move(onComplete));
      }
    }
    FakeAdNetwork* owner;
  };
  class Pump : public engine::Component {
   public:
    void Update() override {
      if (network) network->Serve();
    }
    FakeAdNetwork* network = nullptr;
  };

  void Track(AdFormat format, std::shared_ptr<FakeFullScreenAd> ad) {
    _loaded.push_back({format, std::move(ad)});
  }
  void PickUpShows() {
    for (auto& loaded : _loaded)
      if (loaded.ad && loaded.ad->shows > 0) {
        _shown.push_back(loaded.format);
        if (loaded.format == AdFormat::RewardedVideo) {
          _shows.push_back(loaded);
        } else {
          // An interstitial is closed by the player at once; the tests ask only whether it came.
          loaded.ad->Open();
          loaded.ad->Close();
        }
        loaded.ad = nullptr;
      }
    std::erase_if(_loaded, [](const ShowCall& c) { return !c.ad; });
  }

  std::shared_ptr<Sdk> _sdk;
  std::deque<std::function<void()>> _starts;
  std::vector<ShowCall> _loaded;
  std::deque<ShowCall> _shows;  // on screen, oldest first
  std::vector<AdFormat> _shown;
};

}  // namespace hc::testing
