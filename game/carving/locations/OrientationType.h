#pragma once
namespace hc::carving {

// How the battle mode shares the screen between the player's view and the opponent's.
enum class OrientationType : int {
  Unknown = 0,  // the player's view alone
  Landscape = 1,
  Portrait = 2,
};

}  // namespace hc::carving
