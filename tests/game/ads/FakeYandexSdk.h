/*
 * Plays the Yandex client with loaders, ads and banners that record calls and raise events on
 * demand. The Create methods give ownership to the caller and keep raw pointers in lists that the
 * objects enter and leave by themselves. A test picks a loader from its list and calls Fill or
 * Fail; the loader's signal delivers the ad, which the test then opens and closes.
 */
#pragma once
// The Yandex client as a test drives it.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/ads/yandex/IYandexSdk.h"

namespace hc::testing {

// The reward arrives through a signal here, not through a callback given to Show. Ads must be
// owned by a shared_ptr, as the loader's Fill arranges.
class FakeYandexRewarded : public ads::yandex::IYandexRewardedAd,
                           public std::enable_shared_from_this<FakeYandexRewarded> {
 public:
  void Show() override { ++shows; }
  void Destroy() override { destroyed = true; }
  void Open() {
    // Spans both signals below, since a listener of the first may release the ad before the second
    // is raised.
    auto self = shared_from_this();
    OnAdShown.Emit();
    OnAdImpression.Emit();
  }
  void Earn() {
    auto self = shared_from_this();
    OnRewarded.Emit();
  }
  void Close() {
    auto self = shared_from_this();
    OnAdDismissed.Emit();
  }
  void FailToPresent(const std::string& why = "Internal error") {
    auto self = shared_from_this();
    OnAdFailedToShow.Emit(why);
  }
  int shows = 0;
  bool destroyed = false;
};

class FakeYandexInterstitial : public ads::yandex::IYandexInterstitial,
                               public std::enable_shared_from_this<FakeYandexInterstitial> {
 public:
  void Show() override { ++shows; }
  void Destroy() override { destroyed = true; }
  void Open() {
    auto self = shared_from_this();
    OnAdShown.Emit();
  }
  void Close() {
    auto self = shared_from_this();
    OnAdDismissed.Emit();
  }
  int shows = 0;
  bool destroyed = false;
};

// `Interface` supplies the signals and `Ad` is the fake that Fill creates, so one template covers
// rewarded and interstitial loaders.
template <class Interface, class Ad>
class FakeYandexLoader : public Interface {
 public:
  explicit FakeYandexLoader(std::vector<FakeYandexLoader*>& live) : _live(live) { _live.push_back(this); }
  ~FakeYandexLoader() override { std::erase(_live, this); }
  void LoadAd(const ads::yandex::AdRequestConfiguration& c) override {
    ++loads;
    id = c.adUnitId;
  }
  std::shared_ptr<Ad> Fill() {
    // Set before the signal, so a listener that counts pending loads no longer finds this one. It
    // is never reset: a further LoadAd raises `loads` but does not make the loader pending again.
    answered = true;
    auto ad = std::make_shared<Ad>();
    // `this->` is required because the signal lives in a base class that depends on a template
    // parameter.
    this->OnAdLoaded.Emit(ad);
    return ad;
  }
  void Fail(const std::string& why = "No fill.") {
    answered = true;
    this->OnAdFailedToLoad.Emit(why);
  }
  int loads = 0;
  bool answered = false;
  std::string id;

 private:
  std::vector<FakeYandexLoader*>& _live;
};

class FakeYandexBanner : public ads::yandex::IYandexBanner {
 public:
  explicit FakeYandexBanner(std::vector<FakeYandexBanner*>& live) : _live(live) { _live.push_back(this); }
  ~FakeYandexBanner() override { std::erase(_live, this); }
  void LoadAd(const ads::yandex::AdRequest&) override { ++loads; }
  void Show() override { visible = true; }
  void Hide() override { visible = false; }
  void Destroy() override { destroyed = true; }
  void Loaded() { OnAdLoaded.Emit(); }
  int loads = 0;
  // Hidden until Show is called, so a test can tell that the banner was really put up.
  bool visible = false;
  bool destroyed = false;

 private:
  std::vector<FakeYandexBanner*>& _live;
};

class FakeYandexSdk : public ads::yandex::IYandexSdk {
 public:
  using RewardedLoader = FakeYandexLoader<ads::yandex::IYandexRewardedLoader, FakeYandexRewarded>;
  using InterstitialLoader = FakeYandexLoader<ads::yandex::IYandexInterstitialLoader, FakeYandexInterstitial>;

  ads::yandex::BannerAdSize StickySize(float widthDp) override { return {widthDp, 56.0f}; }
  // Two pixels to one dp: the 720-pixel safe area is 360 dp, and StickySize for that width gives
  // 360 by 56.
  float ConvertPixelsToDp(float pixels) override { return pixels / 2.0f; }
  float SafeAreaWidthPixels() override { return 720.0f; }
  std::unique_ptr<ads::yandex::IYandexBanner> CreateBanner(const std::string&,
                                                           const ads::yandex::BannerAdSize&) override {
    return std::make_unique<FakeYandexBanner>(banners);
  }
  std::unique_ptr<ads::yandex::IYandexInterstitialLoader> CreateInterstitialLoader() override {
    return std::make_unique<InterstitialLoader>(interstitialLoaders);
  }
  std::unique_ptr<ads::yandex::IYandexRewardedLoader> CreateRewardedLoader() override {
    return std::make_unique<RewardedLoader>(rewardedLoaders);
  }

  // Loads asked for and not answered yet.
  int PendingRewarded() const {
    int n = 0;
    // Each condition adds 0 or 1. Of three loaders, one waiting, one answered and one never asked
    // to load, the sum is 1.
    for (const RewardedLoader* loader : rewardedLoaders) n += loader->loads > 0 && !loader->answered;
    return n;
  }
  RewardedLoader* OldestPendingRewarded() {
    // The list is in creation order, so "oldest" means the loader made first, not the one whose
    // LoadAd came first. Null when nothing is pending.
    for (RewardedLoader* loader : rewardedLoaders)
      if (loader->loads > 0 && !loader->answered) return loader;
    return nullptr;
  }

  std::vector<FakeYandexBanner*> banners;
  std::vector<InterstitialLoader*> interstitialLoaders;
  std::vector<RewardedLoader*> rewardedLoaders;
};

}  // namespace hc::testing
