#pragma once
// The skin list in progress order and the progress one main-mode win adds toward the next skin.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/carving/skins/CookieSkinInfo.h"

namespace hc::carving {

struct CookieSkinsConfig {
  std::vector<CookieSkinInfo> _cookieSkinsInfos;
  float _addPercentUnlock = 25.0f;  // in (0, 100]

  const std::vector<CookieSkinInfo>& CookieSkinsInfo() const { return _cookieSkinsInfos; }
  float AddPercentUnlock() const { return _addPercentUnlock; }
  // The first entry of that type, or nullptr.
  const CookieSkinInfo* Find(profile::TypeCookieSkinEnum type) const;
};

// Entries of unknown type and repeats of a type already listed are left out with a warning: a
// repeat would be offered twice and make the list of skins still to win disagree with the count.
void FromJson(const nlohmann::json& j, CookieSkinsConfig& out);

}  // namespace hc::carving
