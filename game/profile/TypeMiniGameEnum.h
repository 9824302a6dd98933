#pragma once
// Mini-game kinds as the profile stores them; the mini-game framework reuses this type.
namespace hc::profile {

enum class TypeMiniGameEnum : int {
  TugWar = 0,
  RedLightGreenLight = 1,
  GlassBridge = 2,
};

// Whether a stored integer names a member; the switch has no default so that a new member that is
// not listed here fails the build instead of being dropped from every profile.
constexpr bool IsKnown(TypeMiniGameEnum v) {
  switch (v) {
    case TypeMiniGameEnum::TugWar:
    case TypeMiniGameEnum::RedLightGreenLight:
    case TypeMiniGameEnum::GlassBridge:
      return true;
  }
  return false;
}

}  // namespace hc::profile
