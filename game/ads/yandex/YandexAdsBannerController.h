#pragma once
// The sticky banner at the bottom centre. A request replaces the previous banner, so a reload
// never leaves two; a failed load is not tried again.
#include <functional>
#include <memory>
#include <string>

#include "game/ads/BannerConfig.h"
#include "game/ads/yandex/YandexHooks.h"

namespace hc::ads::yandex {

class IYandexSdk;
class IYandexBanner;

class YandexAdsBannerController {
 public:
  YandexAdsBannerController(IYandexSdk& sdk, YandexHooks hooks, std::string id, const BannerConfig& config,
                            std::function<void(float)> heightChanged);
  ~YandexAdsBannerController();
  YandexAdsBannerController(const YandexAdsBannerController&) = delete;
  YandexAdsBannerController& operator=(const YandexAdsBannerController&) = delete;

  void Request();
  void RemoveBanner();
  void SetAdBannerHeight(float height);
  float AdBannerHeight() const { return _adBannerHeight; }
  bool IsBannerLoaded() const { return _isBannerLoaded; }

 private:
  void DestroyBanner();

  IYandexSdk& _sdk;
  YandexHooks _hooks;
  std::string _id;
  std::unique_ptr<IYandexBanner> _banner;
  bool _isBannerLoaded = false;
  float _adBannerHeight;
  float _requestBannerHeight;
  std::function<void(float)> _heightChanged;
};

}  // namespace hc::ads::yandex
