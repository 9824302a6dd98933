#pragma once
// One outfit of the mini-game character in the catalogue: its pictures for shop lists, its weight
// in a random unlock and the text key of its name.
#include <string>

#include "game/profile/TypeSkinEnum.h"

namespace hc::modes::minigames {

struct SkinInformation {
  static constexpr float kMaxChance = 1000000.0f;

  profile::TypeSkinEnum _typeSkin = profile::TypeSkinEnum::Skin1;
  std::string _skinSprite;
  std::string _skinLockSprite;
  float _chance = 1.0f;
  // Shown on the win screen under the outfit on offer.
  std::string _nameKey;

  profile::TypeSkinEnum TypeSkin() const { return _typeSkin; }
  float Chance() const { return _chance; }
};

}  // namespace hc::modes::minigames
