/*
 * Runs a banner strip behind the Yandex interface. LoadAd asks the network for a delayed callback
 * that raises the no-fill failure, or swaps in a new strip, hands it to the shared canvas and
 * raises loaded. Loading alone does not put the strip on screen: _shown starts false, and Show can
 * set it before or after the strip arrives.
 */
#include "game/ads/offline/OfflineYandexBanner.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "game/ads/offline/BannerStripView.h"
#include "game/ads/offline/OfflineAdNetwork.h"
#include "game/ads/offline/OfflineAdsCanvas.h"

namespace hc::ads::offline {

OfflineYandexBanner::OfflineYandexBanner(std::weak_ptr<OfflineAdNetwork> network, yandex::BannerAdSize size)
    : _network(std::move(network)), _size(size) {}

OfflineYandexBanner::~OfflineYandexBanner() {
  Destroy();
}

void OfflineYandexBanner::LoadAd(const yandex::AdRequest& /*request*/) {
  auto network = _network.lock();
  if (!network) return;
  std::weak_ptr<bool> alive = _alive;
  network->After(network->Config().banner.latency, [this, alive] {
    auto live = _network.lock();
    if (alive.expired() || !live) return;
    if (!live->Fills(live->Config().banner)) {
      OnAdFailedToLoad.Emit(OfflineAdNetwork::kNoFill);
      return;
    }
    if (BannerStripView* old = _strip.Get()) engine::GameObject::Destroy(&old->GetGameObject());
    // Converts at 160 units to the inch: a height of 50 at density 440 is 137.5, which rounds to
    // 138 pixels.
    const float pixels = std::round(_size.height * live->Density() / 160.0f);
    BannerStripView& strip = BannerStripView::Create(live->CanvasRoot(), live->NextCreative(), pixels);
    strip.GetGameObject().SetActive(_shown);
    _strip.Reset(&strip);
    OfflineAdsCanvas::Ensure().SetBanner(&strip);
    OnAdLoaded.Emit();
  });
}

void OfflineYandexBanner::Show() {
  _shown = true;
  if (BannerStripView* strip = _strip.Get()) strip->GetGameObject().SetActive(true);
}

void OfflineYandexBanner::Hide() {
  _shown = false;
  if (BannerStripView* strip = _strip.Get()) strip->GetGameObject().SetActive(false);
}

// _shown is left as it is, so a strip loaded after this comes up active if Show was called last.
void OfflineYandexBanner::Destroy() {
  _alive = std::make_shared<bool>(true);
  if (BannerStripView* strip = _strip.Get()) engine::GameObject::Destroy(&strip->GetGameObject());
  _strip.Reset(nullptr);
}

// A strip that is switched on but sits under an inactive parent does not count.
bool OfflineYandexBanner::IsOnScreen() const {
  const BannerStripView* strip = _strip.Get();
  return strip && strip->GetGameObject().ActiveInHierarchy();
}

}  // namespace hc::ads::offline
