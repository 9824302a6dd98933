/*
 * Takes each interstitial type through load, show and close in a slot of its own. Request empties
 * the slot and starts a load; the answer fills the slot only if no newer load was started, and
 * wires the ad's events to the handlers here. Show puts a loaded ad up, and its closing or failure
 * empties the slot, lowers the showing flag through the hooks and, for the regular type, starts
 * the next load.
 */
#include "game/ads/admob/AdmobInterstitialController.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/ads/admob/IAdmobSdk.h"

namespace hc::ads::admob {

AdmobInterstitialController::AdmobInterstitialController(IAdmobSdk& sdk, FormatHooks hooks,
                                                         const std::string& interId,
                                                         const std::string& startId)
    : _sdk(sdk), _hooks(std::move(hooks)) {
  _slots[InterstitialType::Interstitial].id = interId;
  _slots[InterstitialType::InterstitialStart].id = startId;
  Request(InterstitialType::Interstitial);
  Request(InterstitialType::InterstitialStart);
}

AdmobInterstitialController::~AdmobInterstitialController() {
  // The event handlers capture a bare this, so they are disconnected before the controller goes
  // away. Load answers still under way are covered by _alive instead.
  for (auto& [type, slot] : _slots) Forget(slot);
}

// Also works on an empty slot. The id and the generation stay: the id for the next load, the
// generation so that older answers can still be told apart.
void AdmobInterstitialController::Forget(Slot& slot) {
  if (slot.ad) {
    slot.ad->OnAdFullScreenContentOpened.Disconnect(slot.opened);
    slot.ad->OnAdFullScreenContentClosed.Disconnect(slot.closed);
    slot.ad->OnAdFullScreenContentFailed.Disconnect(slot.failed);
    slot.ad->Destroy();
  }
  slot.ad.reset();
  slot.opened = slot.closed = slot.failed = 0;
}

void AdmobInterstitialController::Request(InterstitialType type) {
  Slot& slot = _slots[type];
  Forget(slot);
  // Two requests in a row get generations 1 and 2; when the answer to 1 arrives it finds 2 in the
  // slot and is dropped, whichever order the answers come in.
  const int generation = ++slot.generation;
  std::weak_ptr<bool> alive = _alive;
  _sdk.LoadInterstitial(
      slot.id, _hooks.makeRequest ? _hooks.makeRequest() : AdRequest{},
      [this, alive, type, generation](std::shared_ptr<IFullScreenAd> ad, std::optional<std::string> error) {
        // Has to be the first check: once _alive has expired, this may not be used, not even to
        // look up the slot.
        if (alive.expired()) return;
        Slot& target = _slots[type];
        if (generation != target.generation) return;
        if (error) {
          engine::Log::Error("Interstitial ad failed to load with error: " + *error);
          return;
        }
        if (!ad) {
          engine::Log::Error("Interstitial ad failed to load.");
          return;
        }
        target.ad = std::move(ad);
        target.opened = target.ad->OnAdFullScreenContentOpened.Connect([this, type] { OnOpened(type); });
        target.closed = target.ad->OnAdFullScreenContentClosed.Connect([this, type] { OnClosed(type); });
        target.failed = target.ad->OnAdFullScreenContentFailed.Connect([this, type](const std::string& why) {
          engine::Log::Error("Interstitial ad failed to show with error: " + why);
          // Nothing went up, or what did is gone: the game must not stay paused behind it.
          Slot& failed = _slots[type];
          Forget(failed);
          if (_hooks.setShowing) _hooks.setShowing(false);
          // The start interstitial is left empty after a failure.
          if (type == InterstitialType::Interstitial) Request(type);
        });
      });
}

bool AdmobInterstitialController::IsLoaded(InterstitialType type) const {
  const auto it = _slots.find(type);
  return it != _slots.end() && it->second.ad && it->second.ad->CanShowAd();
}

// With ads disabled the close hooks still run, so a caller waiting on them goes on. A blocked or
// unloaded ad returns without calling setShowing or anyVideoShown.
void AdmobInterstitialController::Show(InterstitialType type) {
  _currentInterstitialType = type;
  if (_hooks.isEnabled && !_hooks.isEnabled()) {
    OnClosed(type);  // for the game the same as an ad that closed at once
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

void AdmobInterstitialController::OnOpened(InterstitialType type) {
  Slot& slot = _slots[type];
  if (slot.ad) slot.ad->OnAdFullScreenContentOpened.Disconnect(slot.opened);
  // Zeroed so that Forget does not hand the old subscription id to Disconnect a second time.
  slot.opened = 0;
  if (_hooks.setShowing) _hooks.setShowing(true);
}

void AdmobInterstitialController::OnClosed(InterstitialType type) {
  // A missing isEnabled hook counts as enabled. When ads are off, the slot is emptied and no new
  // load starts, but both hooks below still run.
  const bool enabled = !_hooks.isEnabled || _hooks.isEnabled();
  Slot& slot = _slots[type];
  if (slot.ad) Forget(slot);  // a shown interstitial is spent
  if (enabled && type == InterstitialType::Interstitial) Request(InterstitialType::Interstitial);
  // Also with ads switched off meanwhile: whatever paused the game for this ad ends with it.
  if (_hooks.setShowing) _hooks.setShowing(false);
  if (_hooks.anyVideoShown) _hooks.anyVideoShown();
}

void AdmobInterstitialController::OnInternetConnected() {
  Request(InterstitialType::Interstitial);
}

}  // namespace hc::ads::admob
