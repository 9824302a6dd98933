#include "game/ads/AdsService.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "game/ads/IAdsProvider.h"
#include "game/ads/NoFillAdsProvider.h"

namespace hc::ads {

AdsService::AdsService() = default;
AdsService::~AdsService() = default;

void AdsService::SetProvider(std::unique_ptr<IAdsProvider> provider) {
  _provider = std::move(provider);
  _initialProcess = false;
  _rewardedPending = false;
  if (_adsDisabled && _provider) _provider->OnAdsDisabled();
}

IAdsProvider& AdsService::Provider() {
  if (!_provider) _provider = std::make_unique<NoFillAdsProvider>();
  return *_provider;
}

void AdsService::ManualInitialization() {
  if (_initialProcess || IsInitialized()) return;
  _initialProcess = true;
  Provider().Initialize([this](bool ok) {
    _initialProcess = false;
    if (!ok) engine::Log::Error("ADS: the ad network did not start");
  });
}

bool AdsService::IsInitialized() const {
  return _provider && _provider->IsInitialized();
}

void AdsService::DisableAds() {
  if (_adsDisabled) return;
  _adsDisabled = true;
  Provider().OnAdsDisabled();
}

void AdsService::ShowInterstitial(InterstitialType type) {
  if (_adsDisabled) return;  // for the caller the same as an ad closed at once
  const bool start = type == InterstitialType::InterstitialStart;
  const AdFormat format = start ? AdFormat::InterstitialStart : AdFormat::Interstitial;
  if (!IsInitialized() || !Provider().IsReady(format)) {
    engine::Log::Error("ADS: Start Interstitial is null or not yet loaded.");
    return;
  }
  engine::Log::Info(std::string("ADS: Start Interstitial ") + (start ? "Start" : ""));
  Provider().Show(format, [](ShowResult) {});
}

void AdsService::ShowRewardedVideo(RewardedVideoCallbacks callbacks) {
  if (_rewardedPending) return;
  if (!IsInitialized()) {
    Deliver(ShowResult::Failed, callbacks);
    return;
  }
  _rewardedPending = true;
  // The provider may answer before Show returns; the pending mark is already set for that.
  Provider().Show(AdFormat::RewardedVideo, [this, callbacks = std::move(callbacks)](ShowResult result) {
    _rewardedPending = false;
    // A copy: a callback may ask for the next video, and the provider then drops this closure.
    const RewardedVideoCallbacks heard = callbacks;
    Deliver(result, heard);
  });
}

void AdsService::Deliver(ShowResult result, const RewardedVideoCallbacks& callbacks) {
  if (callbacks.onAnyResult) callbacks.onAnyResult();
  const std::function<void()>* outcome = nullptr;
  switch (result) {
    case ShowResult::Finished:
      outcome = &callbacks.onSuccess;
      break;
    case ShowResult::Skipped:
      outcome = &callbacks.onSkipped;
      break;
    case ShowResult::Failed:
      outcome = &callbacks.onFailed;
      break;
  }
  if (outcome && *outcome) (*outcome)();
}

}  // namespace hc::ads
