#pragma once
// One cookie skin as the skin list, the shop and the prize draws know it: its pictures (content
// names of PNGs), its weight in a random draw and the text key of its name.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/profile/TypeCookieSkinEnum.h"

namespace hc::carving {

struct CookieSkinInfo {
  static constexpr float kMaxChance = 1e6f;  // weights beyond lose the small ones to rounding

  profile::TypeCookieSkinEnum _typeCookieSkin = profile::TypeCookieSkinEnum::Default;
  std::string _skinLockSprite;  // optional
  std::string _skinBigSprite;
  float _chance = 20.0f;
  std::string _keyName;  // optional

  profile::TypeCookieSkinEnum TypeCookieSkin() const { return _typeCookieSkin; }
  const std::string& SkinLockSprite() const { return _skinLockSprite; }
  const std::string& SkinBigSprite() const { return _skinBigSprite; }
  float Chance() const { return _chance; }
  const std::string& KeyName() const { return _keyName; }
};

// False (logged) for an entry without a known skin type, which the list then leaves out.
bool FromJson(const nlohmann::json& j, CookieSkinInfo& out);

}  // namespace hc::carving
