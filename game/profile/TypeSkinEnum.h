#pragma once
// Mini-game character skins as the profile stores them.
namespace hc::profile {

enum class TypeSkinEnum : int {
  Skin1 = 0,
  Skin2 = 1,
  Skin3 = 2,
  Skin4 = 3,
  Skin5 = 4,
  Skin6 = 5,
  Skin7 = 6,
  Skin8 = 7,
  Skin9 = 8,
};

}  // namespace hc::profile
