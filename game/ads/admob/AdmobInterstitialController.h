#pragma once
// The regular and the start interstitial, each its own ad unit, both loaded at creation. After the
// regular one closes the next is loaded; the start one is shown once a run and not reloaded.
#include <map>
#include <memory>
#include <string>

#include "game/ads/IInternetConnectionObserver.h"
#include "game/ads/InterstitialType.h"
#include "game/ads/admob/FormatHooks.h"

namespace hc::ads::admob {

class IAdmobSdk;
class IFullScreenAd;

class AdmobInterstitialController : public IInternetConnectionObserver {
 public:
  AdmobInterstitialController(IAdmobSdk& sdk, FormatHooks hooks, const std::string& interId,
                              const std::string& startId);
  ~AdmobInterstitialController() override;
  AdmobInterstitialController(const AdmobInterstitialController&) = delete;
  AdmobInterstitialController& operator=(const AdmobInterstitialController&) = delete;

  void Request(InterstitialType type);
  void Show(InterstitialType type);
  bool IsLoaded(InterstitialType type) const;
  void OnInternetConnected() override;

 private:
  struct Slot {
    std::string id;
    std::shared_ptr<IFullScreenAd> ad;
    int opened = 0;  // subscriptions
    int closed = 0;
    int failed = 0;
    int generation = 0;  // answers of a load the slot no longer waits for are dropped
  };
  void OnOpened(InterstitialType type);
  void OnClosed(InterstitialType type);
  void Forget(Slot& slot);

  IAdmobSdk& _sdk;
  FormatHooks _hooks;
  std::map<InterstitialType, Slot> _slots;
  InterstitialType _currentInterstitialType = InterstitialType::Interstitial;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace hc::ads::admob
