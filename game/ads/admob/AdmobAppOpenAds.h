#pragma once
// The app-open ad: shown when the player comes back to the game (when configured), never when it
// has been loaded for more than four hours, since the network no longer pays for such an ad.
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "game/ads/IInternetConnectionObserver.h"
#include "game/ads/admob/AppOpenAdsConfig.h"
#include "game/ads/admob/FormatHooks.h"
#include "game/ads/admob/IAdmobSdk.h"

namespace hc::ads::admob {

class AdmobAppOpenAds : public IInternetConnectionObserver {
 public:
  static constexpr std::time_t kMaxAgeSeconds = 4 * 60 * 60;

  AdmobAppOpenAds(IAdmobSdk& sdk, FormatHooks hooks, std::string id, AppOpenAdsConfig config);
  ~AdmobAppOpenAds() override;
  AdmobAppOpenAds(const AdmobAppOpenAds&) = delete;
  AdmobAppOpenAds& operator=(const AdmobAppOpenAds&) = delete;

  bool IsAdAvailable() const;
  void ShowAdIfAvailable();
  void OnAppStateChanged(AppState state);
  void OnInternetConnected() override { Load(); }

 private:
  void Load(std::function<void()> onLoaded = {});
  void Forget();

  IAdmobSdk& _sdk;
  FormatHooks _hooks;
  std::string _id;
  AppOpenAdsConfig _config;
  std::shared_ptr<IFullScreenAd> _ad;
  int _opened = 0, _closed = 0, _failed = 0;
  std::time_t _loadTime = 0;  // UTC seconds
  bool _listening = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace hc::ads::admob
