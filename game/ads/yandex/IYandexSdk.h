#pragma once
// What the Yandex adapter asks of the network's client library, and nothing more. The offline ad
// network implements it on this machine; a phone build implements it over the real library.
#include <memory>
#include <string>

#include "engine/core/Signal.h"

namespace hc::ads::yandex {

struct AdRequest {};
struct AdRequestConfiguration {
  std::string adUnitId;
};

// A banner size in density-independent units.
struct BannerAdSize {
  float width = 320.0f;
  float height = 50.0f;
};

class IYandexBanner {
 public:
  virtual ~IYandexBanner() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;

  engine::Signal<> OnAdLoaded;
  engine::Signal<std::string> OnAdFailedToLoad;
};

class IYandexInterstitial {
 public:
  virtual ~IYandexInterstitial() = default;
  virtual void Show() = 0;
  virtual void Destroy() = 0;

  engine::Signal<> OnAdShown;
  engine::Signal<> OnAdDismissed;
  engine::Signal<std::string> OnAdFailedToShow;
};

class IYandexRewardedAd {
 public:
  virtual ~IYandexRewardedAd() = default;
  virtual void Show() = 0;
  virtual void Destroy() = 0;

  engine::Signal<> OnAdShown;
  engine::Signal<> OnAdDismissed;
  engine::Signal<> OnRewarded;
  engine::Signal<> OnAdImpression;
  engine::Signal<std::string> OnAdFailedToShow;
};

class IYandexInterstitialLoader {
 public:
  virtual ~IYandexInterstitialLoader() = default;
  virtual void LoadAd(const AdRequestConfiguration& configuration) = 0;

  engine::Signal<std::shared_ptr<IYandexInterstitial>> OnAdLoaded;
  engine::Signal<std::string> OnAdFailedToLoad;
};

class IYandexRewardedLoader {
 public:
  virtual ~IYandexRewardedLoader() = default;
  virtual void LoadAd(const AdRequestConfiguration& configuration) = 0;

  engine::Signal<std::shared_ptr<IYandexRewardedAd>> OnAdLoaded;
  engine::Signal<std::string> OnAdFailedToLoad;
};

class IYandexSdk {
 public:
  virtual ~IYandexSdk() = default;
  // The sticky banner size for a screen `widthDp` units wide.
  virtual BannerAdSize StickySize(float widthDp) = 0;
  virtual float ConvertPixelsToDp(float pixels) = 0;
  // Pixel width of the screen's safe area.
  virtual float SafeAreaWidthPixels() = 0;
  // A banner at the bottom centre of the screen.
  virtual std::unique_ptr<IYandexBanner> CreateBanner(const std::string& adUnitId,
                                                      const BannerAdSize& size) = 0;
  virtual std::unique_ptr<IYandexInterstitialLoader> CreateInterstitialLoader() = 0;
  virtual std::unique_ptr<IYandexRewardedLoader> CreateRewardedLoader() = 0;
};

}  // namespace hc::ads::yandex
