#pragma once
// The one table of the game's modes: the scene each plays in and whether it is built yet. Adding a
// mode is a row here, its folder under game/modes and its scene builder in app/scenes; the loading
// screen, the game manager and the scene list all read this table.
#include <span>

#include "game/base/TypeGameEnum.h"

namespace hc::core {

struct GameModeInfo {
  base::TypeGameEnum type;
  const char* name;       // as logs name the mode
  const char* sceneName;  // the holiday modes share the main mode's scene
  // False while the mode's scene and orchestrator are not written: a request for it plays the main
  // mode instead of loading a scene that does not exist.
  bool built;
};

class GameModes {
 public:
  // Every mode, one row per type, in the order of their stored values.
  static std::span<const GameModeInfo> All();
  // The main mode (Default), which is always built.
  static const GameModeInfo& Main();
  // The row of `type`; nullptr for a value no mode has (a save from a later version or a damaged
  // one).
  static const GameModeInfo* Find(base::TypeGameEnum type);
  // The mode that plays when `type` is asked for: itself when built, otherwise the main mode, with
  // one warning naming what was asked for.
  static const GameModeInfo& Playable(base::TypeGameEnum type);
};

}  // namespace hc::core
