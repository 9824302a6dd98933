/*
 * Puts up a house banner strip for one banner view. LoadAd waits out the configured latency on the
 * network, then either raises the no-fill failure or builds a strip, hands it to the shared canvas
 * and raises loaded. Show and Hide switch the strip if there is one and record the wish in _hidden
 * for a strip still to come.
 */
#include "game/ads/offline/OfflineBannerView.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "game/ads/offline/BannerStripView.h"
#include "game/ads/offline/OfflineAdNetwork.h"
#include "game/ads/offline/OfflineAdsCanvas.h"

namespace hc::ads::offline {

OfflineBannerView::OfflineBannerView(std::weak_ptr<OfflineAdNetwork> network, float heightDp)
    : _network(std::move(network)), _heightDp(heightDp) {}

OfflineBannerView::~OfflineBannerView() {
  Destroy();
}

void OfflineBannerView::LoadAd(const admob::AdRequest& /*request*/) {
  auto network = _network.lock();
  // With the network gone the call ends without raising either event.
  if (!network) return;
  std::weak_ptr<bool> alive = _alive;
  network->After(network->Config().banner.latency, [this, alive] {
    auto live = _network.lock();
    if (alive.expired() || !live) return;
    if (!live->Fills(live->Config().banner)) {
      OnBannerAdLoadFailed.Emit(OfflineAdNetwork::kNoFill);
      return;
    }
    // A repeated load replaces the strip, so the old one is destroyed before the new one is made.
    if (BannerStripView* old = _strip.Get()) engine::GameObject::Destroy(&old->GetGameObject());
    BannerStripView& strip =
        BannerStripView::Create(live->CanvasRoot(), live->NextCreative(), GetHeightInPixels());
    // Hide may have been called while the load was under way.
    strip.GetGameObject().SetActive(!_hidden);
    _strip.Reset(&strip);
    OfflineAdsCanvas::Ensure().SetBanner(&strip);
    OnBannerAdLoaded.Emit();
  });
}

void OfflineBannerView::Show() {
  _hidden = false;
  if (BannerStripView* strip = _strip.Get()) strip->GetGameObject().SetActive(true);
}

void OfflineBannerView::Hide() {
  _hidden = true;
  if (BannerStripView* strip = _strip.Get()) strip->GetGameObject().SetActive(false);
}

void OfflineBannerView::Destroy() {
  _alive = std::make_shared<bool>(true);  // a load under way is not for this banner any more
  if (BannerStripView* strip = _strip.Get()) engine::GameObject::Destroy(&strip->GetGameObject());
  _strip.Reset(nullptr);
}

// Converts at 160 units to the inch: 50 at density 420 gives 131.25, rounded to 131 pixels.
// Returns 0 once the network is gone.
float OfflineBannerView::GetHeightInPixels() const {
  auto network = _network.lock();
  return network ? std::round(_heightDp * network->Density() / 160.0f) : 0.0f;
}

bool OfflineBannerView::IsOnScreen() const {
  const BannerStripView* strip = _strip.Get();
  return strip && strip->GetGameObject().ActiveInHierarchy();
}

}  // namespace hc::ads::offline
