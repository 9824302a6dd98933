/*
 * Answers a display ad request after the configured latency. LoadAd queues a callback on the
 * network, which raises the no-fill failure or creates a card under the canvas root and hands it
 * over wrapped in an OfflineDisplayAd.
 */
#include "game/ads/offline/OfflineDisplayAdLoader.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/ads/offline/DisplayAdCard.h"
#include "game/ads/offline/OfflineAdNetwork.h"
#include "game/ads/offline/OfflineDisplayAd.h"

namespace hc::ads::offline {

OfflineDisplayAdLoader::OfflineDisplayAdLoader(std::weak_ptr<OfflineAdNetwork> network, int ratioWidth,
                                               int ratioHeight)
    : _network(std::move(network)), _ratioWidth(ratioWidth), _ratioHeight(ratioHeight) {}

void OfflineDisplayAdLoader::LoadAd(const admob::AdRequest& /*request*/) {
  auto network = _network.lock();
  if (!network) return;
  std::weak_ptr<bool> alive = _alive;
  network->After(network->Config().display.latency, [this, alive] {
    auto live = _network.lock();
    if (alive.expired() || !live) return;
    if (!live->Fills(live->Config().display)) {
      OnAdLoadFailed.Emit(OfflineAdNetwork::kNoFill);
      return;
    }
    DisplayAdCard& card = DisplayAdCard::Create(live->CanvasRoot(), live->NextCreative(), _ratioWidth,
                                                _ratioHeight, [this, alive] {
                                                  // The card can outlive the loader, but clicks are
                                                  // raised on the loader's event; once the loader is
                                                  // gone a click does nothing.
                                                  if (!alive.expired()) OnAdClicked.Emit();
                                                });
    // A listener has to keep this pointer: when the last copy goes, the ad's destructor destroys
    // the card.
    OnAdLoaded.Emit(std::make_shared<OfflineDisplayAd>(card));
  });
}

}  // namespace hc::ads::offline
