#pragma once
// The banner at the bottom of the screen. Its height in pixels goes to the service, which the
// layout listens to; 0 while no banner is shown.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "game/ads/BannerConfig.h"
#include "game/ads/IInternetConnectionObserver.h"
#include "game/ads/admob/FormatHooks.h"

namespace hc::ads {
class IAdsServiceHost;
}

namespace hc::ads::admob {

class IAdmobSdk;
class IBannerView;

class AdmobBannerController : public IInternetConnectionObserver {
 public:
  AdmobBannerController(IAdmobSdk& sdk, IAdsServiceHost& host, FormatHooks hooks, std::string id,
                        const BannerConfig& config, std::function<void(float)> heightChanged);
  ~AdmobBannerController() override;
  AdmobBannerController(const AdmobBannerController&) = delete;
  AdmobBannerController& operator=(const AdmobBannerController&) = delete;

  // A request replaces any banner view there is, so a reconnection never leaves two.
  void Request();
  void RemoveBanner();
  // Applies a height in pixels: the stored height only grows while a banner is up; 0 clears it.
  void SetAdBannerHeight(float height);
  float AdBannerHeight() const { return _adBannerHeight; }
  bool IsBannerLoaded() const { return _isBannerLoaded; }
  bool IsBannerVisible() const { return _isBannerVisible; }
  void SetBannerVisible(bool visible);
  void OnInternetConnected() override { Request(); }

 private:
  void DestroyView();
  engine::Routine ApplyHeightNextFrame(std::weak_ptr<bool> alive);

  IAdmobSdk& _sdk;
  IAdsServiceHost& _host;
  FormatHooks _hooks;
  std::string _id;
  std::unique_ptr<IBannerView> _bannerView;
  int _loadedSubscription = 0, _failedSubscription = 0;
  bool _isBannerLoaded = false;
  bool _isBannerVisible = true;
  float _adBannerHeight;
  std::function<void(float)> _heightChanged;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace hc::ads::admob
