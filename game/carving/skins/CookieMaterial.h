#pragma once
// What a cookie model is made of: the name of its base material and its texture for every skin.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/carving/skins/CookieTexture.h"

namespace hc::carving {

struct CookieMaterial {
  std::string _cookieBaseMaterial;
  std::vector<CookieTexture> _cookieTextures;

  const std::string& CookieBaseMaterial() const { return _cookieBaseMaterial; }
  const std::vector<CookieTexture>& CookieTextures() const { return _cookieTextures; }
  // The first texture of that skin, or nullptr.
  const CookieTexture* Find(profile::TypeCookieSkinEnum type) const;
};

void FromJson(const nlohmann::json& j, CookieMaterial& out);

}  // namespace hc::carving
