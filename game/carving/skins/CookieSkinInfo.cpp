/*
 * Reads one skin entry from JSON and accepts it on its type alone; the results of the other reads
 * are ignored.
 */
#include "game/carving/skins/CookieSkinInfo.h"

#include "engine/core/JsonRead.h"

namespace hc::carving {

bool FromJson(const nlohmann::json& j, CookieSkinInfo& out) {
  if (!j.is_object()) return false;
  int type = -1;
  // The test stops at a failed read, so IsKnown only judges a number that really came from the
  // entry.
  if (!engine::ReadField(j, "_typeCookieSkin", type) ||
      !profile::IsKnown(static_cast<profile::TypeCookieSkinEnum>(type))) {
    engine::ConfigScope::Warn("a skin without a known _typeCookieSkin was left out");
    return false;
  }
  out._typeCookieSkin = static_cast<profile::TypeCookieSkinEnum>(type);
  engine::ReadField(j, "_skinLockSprite", out._skinLockSprite);
  engine::ReadField(j, "_skinBigSprite", out._skinBigSprite);
  engine::ReadRanged(j, "_chance", out._chance, 0.0f, CookieSkinInfo::kMaxChance);
  engine::ReadField(j, "_keyName", out._keyName);
  return true;
}

}  // namespace hc::carving
