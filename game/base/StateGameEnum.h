#pragma once
// What the application is doing: in a menu (or loading), paused by the settings, or playing.
namespace hc::base {

enum class StateGameEnum : int {
  Menu = 0,
  Pause = 1,
  Game = 2,
};

}  // namespace hc::base
