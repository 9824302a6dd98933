#pragma once
// Locations (backgrounds). Default means "the player's current location" to the level system.
namespace hc::profile {

enum class TypeVisualEnum : int {
  Default = 0,
  Visual1 = 1,
  Visual2 = 2,
  Visual3 = 3,
  Visual4 = 4,
  Visual5 = 5,
  Visual6 = 6,
  Visual7 = 7,
  Visual8 = 8,
  Visual9 = 9,
  Visual10 = 10,
  VisualHalloweenMode = 100,
  VisualChristmasMode = 200,
  VisualCreatorCookieMode = 300,
  VisualStickerMode = 400,
  VisualBattleMode = 500,
};

// Whether a stored integer names a member; the switch has no default so that a new member that is
// not listed here fails the build instead of being dropped from every profile.
constexpr bool IsKnown(TypeVisualEnum v) {
  switch (v) {
    case TypeVisualEnum::Default:
    case TypeVisualEnum::Visual1:
    case TypeVisualEnum::Visual2:
    case TypeVisualEnum::Visual3:
    case TypeVisualEnum::Visual4:
    case TypeVisualEnum::Visual5:
    case TypeVisualEnum::Visual6:
    case TypeVisualEnum::Visual7:
    case TypeVisualEnum::Visual8:
    case TypeVisualEnum::Visual9:
    case TypeVisualEnum::Visual10:
    case TypeVisualEnum::VisualHalloweenMode:
    case TypeVisualEnum::VisualChristmasMode:
    case TypeVisualEnum::VisualCreatorCookieMode:
    case TypeVisualEnum::VisualStickerMode:
    case TypeVisualEnum::VisualBattleMode:
      return true;
  }
  return false;
}

}  // namespace hc::profile
