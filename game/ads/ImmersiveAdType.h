#pragma once
// How an in-game display ad is drawn: on the user-interface canvas (the only form the game asks
// for) or as an object in the 3D world.
namespace hc::ads {

enum class ImmersiveAdType : int {
  DisplayCanvas = 0,
  Display3D = 1,
};

}  // namespace hc::ads
