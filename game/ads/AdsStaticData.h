#pragma once
// The run's "ads disabled" switch. Set by the profile when the player bought the game free of ads
// (at purchase, and again after every load of such a save); permanent for the run once set. The
// banner, its layout and the adapters listen to it.
#include "engine/core/ListenerList.h"

namespace hc::ads {

class IDisableAdsListener;

class AdsStaticData {
 public:
  static bool AdsDisabled();
  static void AddDisableAdsListener(IDisableAdsListener* listener);
  static void RemoveDisableAdsListener(IDisableAdsListener* listener);
  // Sets the switch and tells every listener, each time it is called: a listener that came later
  // than the first call still hears the second.
  static void DisableAds();
  // A new run of the game in the same process (an engine torn down and built again) starts with
  // ads on and nobody listening.
  static void Reset();

 private:
  static inline bool _adsDisabled = false;
  static inline engine::ListenerList<IDisableAdsListener> _disableAdsListeners;
};

}  // namespace hc::ads
