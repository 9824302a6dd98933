#pragma once
// Mini-game kinds as the profile stores them; the mini-game framework reuses this type.
namespace hc::profile {

enum class TypeMiniGameEnum : int {
  TugWar = 0,
  RedLightGreenLight = 1,
  GlassBridge = 2,
};

}  // namespace hc::profile
