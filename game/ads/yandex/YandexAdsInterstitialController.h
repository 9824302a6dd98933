#pragma once
// The regular and the start interstitial. After the regular one closes the next is loaded; a
// failed load stays missing until the next request.
#include <map>
#include <memory>
#include <string>

#include "game/ads/InterstitialType.h"
#include "game/ads/yandex/YandexHooks.h"

namespace hc::ads::yandex {

class IYandexSdk;
class IYandexInterstitial;
class IYandexInterstitialLoader;

class YandexAdsInterstitialController {
 public:
  YandexAdsInterstitialController(IYandexSdk& sdk, YandexHooks hooks, const std::string& interId,
                                  const std::string& startId);
  ~YandexAdsInterstitialController();
  YandexAdsInterstitialController(const YandexAdsInterstitialController&) = delete;
  YandexAdsInterstitialController& operator=(const YandexAdsInterstitialController&) = delete;

  void Request(InterstitialType type);
  void Show(InterstitialType type);
  bool IsLoaded(InterstitialType type) const;

 private:
  struct Slot {
    std::string id;
    std::shared_ptr<IYandexInterstitial> ad;
    std::unique_ptr<IYandexInterstitialLoader> loader;
    int shown = 0, dismissed = 0, failed = 0;
  };
  void Forget(Slot& slot);
  void OnShown(InterstitialType type);
  void OnDismissed(InterstitialType type);

  IYandexSdk& _sdk;
  YandexHooks _hooks;
  std::map<InterstitialType, Slot> _slots;
  InterstitialType _currentInterstitialType = InterstitialType::Interstitial;
};

}  // namespace hc::ads::yandex
