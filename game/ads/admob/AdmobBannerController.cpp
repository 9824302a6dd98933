/*
 * Keeps at most one anchored banner view: Request creates and loads it, the load event schedules a
 * height reading for the next frame, and SetAdBannerHeight hands the result to the height
 * callback. Visibility and the isEnabled hook are tested again when that frame comes, since either
 * may have changed by then.
 */
#include "game/ads/admob/AdmobBannerController.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "game/ads/IAdsServiceHost.h"
#include "game/ads/admob/IAdmobSdk.h"

namespace hc::ads::admob {

AdmobBannerController::AdmobBannerController(IAdmobSdk& sdk, IAdsServiceHost& host, FormatHooks hooks,
                                             std::string id, const BannerConfig& config,
                                             std::function<void(float)> heightChanged)
    : _sdk(sdk),
      _host(host),
      _hooks(std::move(hooks)),
      _id(std::move(id)),
      _adBannerHeight(config.DefaultBannerDpi),
      _heightChanged(std::move(heightChanged)) {
  if (!_hooks.isEnabled || _hooks.isEnabled()) Request();
}

AdmobBannerController::~AdmobBannerController() {
  DestroyView();
}

void AdmobBannerController::DestroyView() {
  if (!_bannerView) return;
  // The loaded handler captures this controller, so both handlers are disconnected before the view
  // is destroyed.
  _bannerView->OnBannerAdLoaded.Disconnect(_loadedSubscription);
  _bannerView->OnBannerAdLoadFailed.Disconnect(_failedSubscription);
  _bannerView->Hide();
  _bannerView->Destroy();
  _bannerView.reset();
  _isBannerLoaded = false;
}

void AdmobBannerController::Request() {
  if (_hooks.isEnabled && !_hooks.isEnabled()) {
    engine::Log::Error("ADS: Banner NOT REQUIRED (ads disabled).");
    return;
  }
  if (_id.empty()) return;
  DestroyView();
  _bannerView = _sdk.CreateBannerView(_id, _sdk.AnchoredAdaptiveBannerSizeFullWidth());
  if (!_bannerView) return;
  _loadedSubscription = _bannerView->OnBannerAdLoaded.Connect([this] {
    // A banner loaded while hidden reports no height here; SetBannerVisible reads it later, once
    // _isBannerLoaded is set.
    if (_isBannerVisible) _host.StartHostRoutine(ApplyHeightNextFrame(_alive));
    _isBannerLoaded = true;
    engine::Log::Info("ADS: Banner LoadAd SUCCESS.");
  });
  _failedSubscription = _bannerView->OnBannerAdLoadFailed.Connect(
      [](const std::string& error) { engine::Log::Error("ADS: Banner LoadAd FAILED: " + error); });
  _bannerView->LoadAd(_hooks.makeRequest ? _hooks.makeRequest() : AdRequest{});
}

engine::Routine AdmobBannerController::ApplyHeightNextFrame(std::weak_ptr<bool> alive) {
  co_await engine::NextFrame{};
  // The weak token is tested first: once the controller is gone, none of its members may be read.
  if (alive.expired() || !_bannerView || !_isBannerVisible) co_return;
  if (_hooks.isEnabled && !_hooks.isEnabled()) co_return;
  SetAdBannerHeight(_bannerView->GetHeightInPixels());
}

void AdmobBannerController::SetAdBannerHeight(float height) {
  // The stored height keeps its maximum while the callback gets the height as given: with 90
  // stored, 60 leaves 90 and reports 60. Zero or less stores and reports 0.
  _adBannerHeight = height > 0.0f ? std::max(height, _adBannerHeight) : 0.0f;
  if (_heightChanged) _heightChanged(height > 0.0f ? height : 0.0f);
}

void AdmobBannerController::SetBannerVisible(bool visible) {
  const bool enabled = !_hooks.isEnabled || _hooks.isEnabled();
  const bool changed = visible != _isBannerVisible;
  _isBannerVisible = visible;
  // Disabled ads clear the height on any call, even without a view; while ads are enabled, hiding
  // a second time does nothing.
  if ((changed && !visible) || !enabled) {
    if (_bannerView) _bannerView->Hide();
    SetAdBannerHeight(0.0f);
    return;
  }
  if (changed && visible && _bannerView) {
    _bannerView->Show();
    if (_isBannerLoaded) SetAdBannerHeight(_bannerView->GetHeightInPixels());
  }
}

void AdmobBannerController::RemoveBanner() {
  DestroyView();
  SetAdBannerHeight(0.0f);
}

}  // namespace hc::ads::admob
