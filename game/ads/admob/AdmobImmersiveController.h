/*
 * Declares the owner of the display-ad slots, which live as long as the controller and are reached
 * by index.
 */
#pragma once
// The in-game display-ad slots and the canvas of their places.
#include <functional>
#include <map>
#include <memory>

#include "game/ads/IInternetConnectionObserver.h"
#include "game/ads/ImmersiveAdType.h"
#include "game/ads/ImmersiveShowRequest.h"
#include "game/ads/admob/AdmobImmersive.h"
#include "game/ads/admob/FormatHooks.h"
#include "game/ads/admob/ImmersiveConfig.h"

namespace hc::ads {
class IAdsServiceHost;
}

namespace hc::ads::admob {

class IAdmobSdk;

class AdmobImmersiveController : public IInternetConnectionObserver {
 public:
  AdmobImmersiveController(IAdmobSdk& sdk, IAdsServiceHost& host, FormatHooks hooks, ImmersiveConfig config);

  void Preload();
  void RequestImmersive(int index, ImmersiveAdType type, std::function<void()> onLoaded);
  bool Show(const ImmersiveShowRequest& request);
  void HideImmersive(int index, bool isForce);
  void HideAllImmersive(bool isForce);
  // The controller keeps ownership of the slot; null means no slot has that index.
  AdmobImmersive* Get(int index);
  void OnInternetConnected() override;

 private:
  // A hook that was not set counts as enabled.
  bool Enabled() const { return !_hooks.isEnabled || _hooks.isEnabled(); }

  FormatHooks _hooks;
  ImmersiveConfig _config;
  // Keys run from 0 without gaps, and the map is ordered, so begin() is the slot of the first
  // dataset entry.
  std::map<int, std::unique_ptr<AdmobImmersive>> _inGameAds;
};

}  // namespace hc::ads::admob
