/*
 * Puts a loaded full-screen ad up at most once and reports the outcome through events. Show checks
 * that the ad is still usable, lets the network decide whether presenting fails, then hands it a
 * spec with callbacks for the reward and the close. Both failures are raised inside Show, so
 * listeners have to be attached before the call.
 */
#include "game/ads/offline/OfflineFullScreenAd.h"

#include <utility>

#include "game/ads/offline/OfflineAdNetwork.h"

namespace hc::ads::offline {

OfflineFullScreenAd::OfflineFullScreenAd(std::weak_ptr<OfflineAdNetwork> network, FullScreenKind kind,
                                         int creative, OfflineFormatSettings settings)
    : _network(std::move(network)), _kind(kind), _creative(creative), _settings(settings) {}

bool OfflineFullScreenAd::CanShowAd() const {
  return !_used && !_destroyed && !_network.expired();
}

void OfflineFullScreenAd::Show(std::function<void()> onUserEarnedReward) {
  auto self = shared_from_this();  // alive while its events are raised, whoever lets go of it
  auto network = _network.lock();
  if (!network || _used || _destroyed) {
    OnAdFullScreenContentFailed.Emit("The ad has already been shown or destroyed.");
    return;
  }
  // Set before the failure check, so an ad that fails to present is used up too and cannot be
  // tried again.
  _used = true;
  if (network->FailsToPresent(_settings)) {
    OnAdFullScreenContentFailed.Emit("The ad failed to present.");
    return;
  }
  const OfflineAdsConfig& config = network->Config();
  FullScreenSpec spec{.kind = _kind,
                      .creative = _creative,
                      .rewardSeconds = config.rewardedSeconds,
                      .closeAfter = config.interstitialCloseAfter};
  // The view keeps the ad until it closes, so the close reaches whoever still listens.
  network->Present(spec, {.earned =
                              [self, earned = std::move(onUserEarnedReward)] {
                                // The reward callback may be empty, and calling an empty
                                // std::function throws.
                                if (earned) earned();
                              },
                          .closed = [self] { self->OnAdFullScreenContentClosed.Emit(); }});
  OnAdFullScreenContentOpened.Emit();
}

}  // namespace hc::ads::offline
