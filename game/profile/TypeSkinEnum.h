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

// Whether a stored integer names a member; the switch has no default so that a new member that is
// not listed here fails the build instead of being dropped from every profile.
constexpr bool IsKnown(TypeSkinEnum v) {
  switch (v) {
    case TypeSkinEnum::Skin1:
    case TypeSkinEnum::Skin2:
    case TypeSkinEnum::Skin3:
    case TypeSkinEnum::Skin4:
    case TypeSkinEnum::Skin5:
    case TypeSkinEnum::Skin6:
    case TypeSkinEnum::Skin7:
    case TypeSkinEnum::Skin8:
    case TypeSkinEnum::Skin9:
      return true;
  }
  return false;
}

}  // namespace hc::profile
