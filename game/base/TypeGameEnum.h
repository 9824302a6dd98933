#pragma once
// The kind of game a game scene runs; stored in the profile as an integer.
namespace hc::base {

enum class TypeGameEnum : int {
  Default = 0,
  HalloweenMode = 1,
  ChristmasMode = 2,
  CreatorCookieMode = 3,
  BattleMode = 4,
  StickerMode = 5,
};

}  // namespace hc::base
