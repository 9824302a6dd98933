#pragma once
// What the AdMob adapter asks of the network's client library, and nothing more. The offline ad
// network implements it on this machine; a phone build implements it over the real SDK.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/ads/ImmersiveAdType.h"
#include "game/ads/admob/AdRequest.h"
#include "game/ads/admob/AdSize.h"
#include "game/ads/admob/IBannerView.h"
#include "game/ads/admob/IDisplayAdLoader.h"
#include "game/ads/admob/IFullScreenAd.h"

namespace hc::ads::admob {

class IUmpSdk;

enum class AppState : int { Background = 0, Foreground = 1 };

// The ad, or null with the network's message (or with none when it simply had no ad).
using LoadAnswer = std::function<void(std::shared_ptr<IFullScreenAd> ad, std::optional<std::string> error)>;

class IAdmobSdk {
 public:
  virtual ~IAdmobSdk() = default;

  virtual void Initialize(std::function<void()> onComplete) = 0;
  virtual void InitializeDisplayAds() = 0;
  virtual void InitializeMediation() = 0;

  virtual void LoadInterstitial(const std::string& adUnitId, const AdRequest& request, LoadAnswer answer) = 0;
  virtual void LoadRewarded(const std::string& adUnitId, const AdRequest& request, LoadAnswer answer) = 0;
  virtual void LoadRewardedInterstitial(const std::string& adUnitId, const AdRequest& request,
                                        LoadAnswer answer) = 0;
  virtual void LoadAppOpen(const std::string& adUnitId, const AdRequest& request, LoadAnswer answer) = 0;

  // The adaptive banner size for the full width of the screen in its current orientation.
  virtual AdSize AnchoredAdaptiveBannerSizeFullWidth() = 0;
  // A banner view at the bottom of the screen.
  virtual std::unique_ptr<IBannerView> CreateBannerView(const std::string& adUnitId, const AdSize& size) = 0;

  virtual std::unique_ptr<IDisplayAdLoader> CreateDisplayAdLoader(const std::string& adUnitId,
                                                                  ImmersiveAdType type, int ratioWidth,
                                                                  int ratioHeight) = 0;

  // The app going to the background and coming back; null stops listening.
  virtual void SetAppStateListener(std::function<void(AppState)> listener) = 0;

  virtual IUmpSdk& Consent() = 0;
};

}  // namespace hc::ads::admob
