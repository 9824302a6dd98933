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

}  // namespace hc::profile
