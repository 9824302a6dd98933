/*
 * Keeps one slot for each interstitial type, with its id, loader, loaded ad and signal
 * connections. Construction requests both types; a load fills the slot, Show displays the ad, and
 * its dismissal empties the slot, ends the showing state and starts the pause. The regular type is
 * then loaded again, while the start type is not.
 */
#include "game/ads/yandex/YandexAdsInterstitialController.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/ads/yandex/IYandexSdk.h"

namespace hc::ads::yandex {

YandexAdsInterstitialController::YandexAdsInterstitialController(IYandexSdk& sdk, YandexHooks hooks,
                                                                 const std::string& interId,
                                                                 const std::string& startId)
    : _sdk(sdk), _hooks(std::move(hooks)) {
  _slots[InterstitialType::Interstitial].id = interId;
  _slots[InterstitialType::InterstitialStart].id = startId;
  Request(InterstitialType::Interstitial);
  Request(InterstitialType::InterstitialStart);
}

YandexAdsInterstitialController::~YandexAdsInterstitialController() {
  for (auto& [type, slot] : _slots) Forget(slot);
}

// Disconnects this controller's handlers before destroying the ad, so destroying it cannot call
// back here. The id and the loader stay, which lets the slot be requested again.
void YandexAdsInterstitialController::Forget(Slot& slot) {
  if (slot.ad) {
    slot.ad->OnAdShown.Disconnect(slot.shown);
    slot.ad->OnAdDismissed.Disconnect(slot.dismissed);
    slot.ad->OnAdFailedToShow.Disconnect(slot.failed);
    slot.ad->Destroy();
  }
  slot.ad.reset();
  slot.shown = slot.dismissed = slot.failed = 0;
}

void YandexAdsInterstitialController::Request(InterstitialType type) {
  Slot& slot = _slots[type];
  Forget(slot);
  // Each type has a loader of its own, so loading both at once keeps both answers.
  slot.loader = _sdk.CreateInterstitialLoader();
  if (!slot.loader) return;
  // The handler captures the type and looks the slot up again when the answer comes. Any ad
  // already there is released first, so a slot never holds two.
  slot.loader->OnAdLoaded.Connect([this, type](std::shared_ptr<IYandexInterstitial> ad) {
    if (!ad) return;
    Slot& target = _slots[type];
    Forget(target);
    target.ad = std::move(ad);
    target.shown = target.ad->OnAdShown.Connect([this, type] { OnShown(type); });
    target.dismissed = target.ad->OnAdDismissed.Connect([this, type] { OnDismissed(type); });
    // A failed show frees the slot and ends the showing state, but neither starts the pause nor
    // requests a new ad.
    target.failed = target.ad->OnAdFailedToShow.Connect([this, type](const std::string& why) {
      engine::Log::Error("ADS: Interstitial failed to show: " + why);
      Forget(_slots[type]);
      if (_hooks.setShowing) _hooks.setShowing(false);
    });
  });
  slot.loader->LoadAd(AdRequestConfiguration{slot.id});
}

bool YandexAdsInterstitialController::IsLoaded(InterstitialType type) const {
  const auto it = _slots.find(type);
  return it != _slots.end() && it->second.ad;
}

void YandexAdsInterstitialController::Show(InterstitialType type) {
  _currentInterstitialType = type;
  // The order of the checks matters: disabled ads go through the dismissal path even during the
  // pause between ads, whereas a blocked or unloaded ad returns without calling the showing or
  // ended hooks.
  if (_hooks.isEnabled && !_hooks.isEnabled()) {
    OnDismissed(type);  // for the game the same as an ad that closed at once
    return;
  }
  if (_hooks.isBlocked && _hooks.isBlocked()) return;
  if (!IsLoaded(type)) {
    engine::Log::Error("ADS: Start Interstitial is null or not yet loaded.");
    return;
  }
  engine::Log::Info(std::string("ADS: Start Interstitial ") +
                    (type == InterstitialType::InterstitialStart ? "Start" : ""));
  _slots[type].ad->Show();
}

void YandexAdsInterstitialController::OnShown(InterstitialType type) {
  Slot& slot = _slots[type];
  // The shown handler serves once per ad. Its id is set to 0 so that Forget does not use the old
  // one.
  if (slot.ad) slot.ad->OnAdShown.Disconnect(slot.shown);
  slot.shown = 0;
  if (_hooks.setShowing) _hooks.setShowing(true);
}

void YandexAdsInterstitialController::OnDismissed(InterstitialType type) {
  // Also reached with no ad on screen, when Show finds ads disabled. Then enabled is false, so
  // nothing is reloaded, but the showing state is still cleared and the pause still starts.
  const bool enabled = !_hooks.isEnabled || _hooks.isEnabled();
  Slot& slot = _slots[type];
  if (slot.ad) Forget(slot);  // a shown interstitial is spent
  if (enabled && type == InterstitialType::Interstitial) Request(InterstitialType::Interstitial);
  if (_hooks.setShowing) _hooks.setShowing(false);
  if (_hooks.anyVideoShown) _hooks.anyVideoShown();
}

}  // namespace hc::ads::yandex
