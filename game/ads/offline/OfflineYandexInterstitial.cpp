/*
 * Shows an interstitial once: Show refuses a used or destroyed ad, lets the network decide whether
 * it fails, then presents it and raises shown, with dismissed following from the close callback.
 */
#include "game/ads/offline/OfflineYandexInterstitial.h"

#include <utility>

#include "game/ads/offline/OfflineAdNetwork.h"

namespace hc::ads::offline {

OfflineYandexInterstitial::OfflineYandexInterstitial(std::weak_ptr<OfflineAdNetwork> network, int creative,
                                                     OfflineFormatSettings settings)
    : _network(std::move(network)), _creative(creative), _settings(settings) {}

void OfflineYandexInterstitial::Show() {
  auto self = shared_from_this();  // alive while its events are raised
  auto network = _network.lock();
  if (!network || _used || _destroyed) {
    OnAdFailedToShow.Emit("The ad has already been shown or destroyed.");
    return;
  }
  // A failed present uses the ad up as well, since the flag is set first.
  _used = true;
  if (network->FailsToPresent(_settings)) {
    OnAdFailedToShow.Emit("The ad failed to present.");
    return;
  }
  // The closed callback holds self, so the ad can still raise dismissed after its owner has let
  // go.
  network->Present({.kind = FullScreenKind::Interstitial,
                    .creative = _creative,
                    .closeAfter = network->Config().interstitialCloseAfter},
                   {.closed = [self] { self->OnAdDismissed.Emit(); }});
  OnAdShown.Emit();
}

}  // namespace hc::ads::offline
