/*
 * Holds the process-wide ads switch and passes its setting on to the registered listeners.
 */
#include "game/ads/AdsStaticData.h"

#include "game/ads/IDisableAdsListener.h"

namespace hc::ads {

bool AdsStaticData::AdsDisabled() {
  return _adsDisabled;
}

void AdsStaticData::AddDisableAdsListener(IDisableAdsListener* listener) {
  _disableAdsListeners.Add(listener);
}

void AdsStaticData::RemoveDisableAdsListener(IDisableAdsListener* listener) {
  _disableAdsListeners.Remove(listener);
}

void AdsStaticData::DisableAds() {
  // Set before the notice, because a listener such as AdmobBannerOffset reads the switch while it
  // handles the call.
  _adsDisabled = true;
  _disableAdsListeners.Notify([](IDisableAdsListener& listener) { listener.OnAdsDisabled(); });
}

void AdsStaticData::Reset() {
  _adsDisabled = false;
  _disableAdsListeners.Clear();
}

}  // namespace hc::ads
