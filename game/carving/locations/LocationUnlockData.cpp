/*
 * Fills one unlock record from JSON, refusing it when its location is missing or unusable and
 * otherwise reading its pictures and its win count.
 */
#include "game/carving/locations/LocationUnlockData.h"

#include "engine/core/JsonRead.h"
#include "game/carving/locations/VisualConfigData.h"

namespace hc::carving {

bool FromJson(const nlohmann::json& j, LocationUnlockData& out) {
  if (!j.is_object()) return false;
  // Comes before the other fields so that a refused record leaves out untouched.
  if (!ReadTypeVisual(j, out._typeVisual)) return false;
  engine::ReadField(j, "_locationSprite", out._locationSprite);
  engine::ReadRanged(j, "_countToUnlock", out._countToUnlock, 0, LocationUnlockData::kMaxCountToUnlock);
  engine::ReadField(j, "_wallpaperShopImage", out._wallpaperShopImage);
  engine::ReadField(j, "_wallpaperLockIcon", out._wallpaperLockIcon);
  engine::ReadField(j, "_wallpaperUnlockIcon", out._wallpaperUnlockIcon);
  return true;
}

}  // namespace hc::carving
