/*
 * Turns the skin list's JSON into a vector with one entry per type and looks skins up in it by
 * type.
 */
#include "game/carving/skins/CookieSkinsConfig.h"

#include <algorithm>

#include "engine/core/JsonRead.h"

namespace hc::carving {

const CookieSkinInfo* CookieSkinsConfig::Find(profile::TypeCookieSkinEnum type) const {
  for (const CookieSkinInfo& info : _cookieSkinsInfos)
    if (info._typeCookieSkin == type) return &info;
  return nullptr;
}

void FromJson(const nlohmann::json& j, CookieSkinsConfig& out) {
  if (!j.is_object()) {
    engine::ConfigScope::Refuse("the skin list is not an object");
    return;
  }
  // Zero would never finish a skin; more than 100 is the same as 100.
  engine::ReadRanged(j, "_addPercentUnlock", out._addPercentUnlock, 0.001f, 100.0f);
  const auto it = j.find("_cookieSkinsInfos");
  if (it == j.end() || it->is_null()) return;
  if (!it->is_array()) {
    engine::ConfigScope::Warn("_cookieSkinsInfos is not a list; default kept");
    return;
  }
  // Built aside and moved in at the end, so the early returns above leave the list that `out` came
  // with. An array without a usable entry still replaces it, with an empty list.
  std::vector<CookieSkinInfo> list;
  for (const auto& entry : *it) {
    CookieSkinInfo info;
    if (!FromJson(entry, info)) continue;
    // Only accepted entries are compared, so the first usable one wins: types 2, 3, 2 become 2, 3.
    // Leaving one out moves later entries down an index.
    const bool repeat = std::any_of(list.begin(), list.end(), [&](const CookieSkinInfo& other) {
      return other._typeCookieSkin == info._typeCookieSkin;
    });
    if (repeat) {
      engine::ConfigScope::Warn("skin " + std::to_string(static_cast<int>(info._typeCookieSkin)) +
                                " is listed twice; the repeat was left out");
      continue;
    }
    list.push_back(std::move(info));
  }
  out._cookieSkinsInfos = std::move(list);
}

}  // namespace hc::carving
