/*
 * Builds one display-ad slot per dataset entry, keyed by its position, and passes requests, shows
 * and hides on to the slot with the given index. Lookups go through Get, and each caller treats an
 * unknown index its own way: a request falls back to the first slot, a show reports failure, a
 * hide does nothing. Preloading runs at the end of construction and again when the connection
 * returns, both times only while ads are enabled.
 */
#include "game/ads/admob/AdmobImmersiveController.h"

#include <fmt/format.h>

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "game/ads/IAdsServiceHost.h"
#include "game/ads/ImmersiveAdsCanvas.h"

namespace hc::ads::admob {
namespace {

void NotRequired(const char* why) {
  engine::Log::Error(fmt::format("ZAVADIRA: Immersive NOT REQUIRED ({0}).", why));
}

}  // namespace

AdmobImmersiveController::AdmobImmersiveController(IAdmobSdk& sdk, IAdsServiceHost& host, FormatHooks hooks,
                                                   ImmersiveConfig config)
    : _hooks(std::move(hooks)), _config(std::move(config)) {
  for (std::size_t i = 0; i < _config._immersiveDataset.size(); ++i) {
    const int index = static_cast<int>(i);
    // Uses the members, not the constructor parameters: those were already moved from in the
    // initializer list.
    _inGameAds[index] =
        std::make_unique<AdmobImmersive>(index, _config._immersiveDataset[i], sdk, host, _hooks);
  }
  // One canvas for the run: a second adapter start must not stack another.
  if (!_config._immersiveAdsCanvas.empty() && !engine::FindObjectOfType<ImmersiveAdsCanvas>())
    host.InstantiateTemplate(_config._immersiveAdsCanvas, nullptr);
  engine::Log::Info("ZAVADIRA: ImmersiveController is initial");
  // Must come after the slots are filled, since Preload returns at once on an empty map.
  if (Enabled()) Preload();
}

void AdmobImmersiveController::Preload() {
  if (_inGameAds.empty()) return;
  if (_config._isLoadAllOnStart) {
    // With three entries this requests slots 0, 1 and 2; the other branch requests slot 0 alone.
    for (auto& [index, slot] : _inGameAds) slot->Request(ImmersiveAdType::DisplayCanvas, nullptr);
  } else {
    _inGameAds.begin()->second->Request(ImmersiveAdType::DisplayCanvas, nullptr);
  }
}

void AdmobImmersiveController::RequestImmersive(int index, ImmersiveAdType type,
                                                std::function<void()> onLoaded) {
  if (_inGameAds.empty()) {
    NotRequired("interstitialIds <= 0");
    return;
  }
  AdmobImmersive* slot = Get(index);
  // With slots 0 to 2, a request for index 7 lands on slot 0. The empty check above makes begin()
  // valid here.
  if (!slot) slot = _inGameAds.begin()->second.get();
  slot->Request(type, std::move(onLoaded));
}

bool AdmobImmersiveController::Show(const ImmersiveShowRequest& request) {
  AdmobImmersive* slot = Get(request.index);
  if (!slot) {
    engine::Log::Error(fmt::format("ZAVADIRA: Not found ads Data ({0}).", request.index));
    return false;
  }
  return slot->Show(request);
}

void AdmobImmersiveController::HideImmersive(int index, bool isForce) {
  if (_inGameAds.empty()) {
    NotRequired("interstitialIds <= 0");
    return;
  }
  if (AdmobImmersive* slot = Get(index)) slot->Hide(isForce);
}

void AdmobImmersiveController::HideAllImmersive(bool isForce) {
  for (auto& [index, slot] : _inGameAds) slot->Hide(isForce);
}

AdmobImmersive* AdmobImmersiveController::Get(int index) {
  const auto it = _inGameAds.find(index);
  return it == _inGameAds.end() ? nullptr : it->second.get();
}

void AdmobImmersiveController::OnInternetConnected() {
  if (Enabled()) Preload();
}

}  // namespace hc::ads::admob
