#pragma once
// The texture a cookie model wears for one skin (a content name of a PNG).
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/profile/TypeCookieSkinEnum.h"

namespace hc::carving {

struct CookieTexture {
  profile::TypeCookieSkinEnum _typeCookieSkin = profile::TypeCookieSkinEnum::Default;
  std::string _cookieSkinTexture;

  profile::TypeCookieSkinEnum TypeCookieSkin() const { return _typeCookieSkin; }
  const std::string& SkinTexture() const { return _cookieSkinTexture; }
};

// False (logged) without a known skin type or a texture name.
bool FromJson(const nlohmann::json& j, CookieTexture& out);

}  // namespace hc::carving
