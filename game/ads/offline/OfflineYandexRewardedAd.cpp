/*
 * Shows a rewarded video once and passes the network's callbacks on as events: earned becomes
 * rewarded and closed becomes dismissed, while the failures, shown and impression are raised
 * inside Show itself.
 */
#include "game/ads/offline/OfflineYandexRewardedAd.h"

#include <utility>

#include "game/ads/offline/OfflineAdNetwork.h"

namespace hc::ads::offline {

OfflineYandexRewardedAd::OfflineYandexRewardedAd(std::weak_ptr<OfflineAdNetwork> network, int creative,
                                                 OfflineFormatSettings settings)
    : _network(std::move(network)), _creative(creative), _settings(settings) {}

void OfflineYandexRewardedAd::Show() {
  // Needs a shared_ptr owner. The callbacks below copy self, so the ad outlives an owner that lets
  // go while the video runs.
  auto self = shared_from_this();
  auto network = _network.lock();
  if (!network || _used || _destroyed) {
    OnAdFailedToShow.Emit("The ad has already been shown or destroyed.");
    return;
  }
  _used = true;
  if (network->FailsToPresent(_settings)) {
    OnAdFailedToShow.Emit("The ad failed to present.");
    return;
  }
  network->Present(
      {.kind = FullScreenKind::Rewarded,
       .creative = _creative,
       .rewardSeconds = network->Config().rewardedSeconds},
      {.earned = [self] { self->OnRewarded.Emit(); }, .closed = [self] { self->OnAdDismissed.Emit(); }});
  OnAdShown.Emit();
  OnAdImpression.Emit();
}

}  // namespace hc::ads::offline
