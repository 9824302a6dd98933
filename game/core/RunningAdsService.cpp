#include "game/core/RunningAdsService.h"

#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "game/ads/AdsService.h"

namespace hc::core {

ads::AdsService* RunningAdsService() {
  if (ads::AdsService::IsAwake()) return &ads::AdsService::Instance();
  if (!engine::Engine::Exists()) return nullptr;
  // Found, it is the one instance: Instance() takes it into the slot (and objects to a second).
  return engine::FindObjectOfType<ads::AdsService>() ? &ads::AdsService::Instance() : nullptr;
}

}  // namespace hc::core
