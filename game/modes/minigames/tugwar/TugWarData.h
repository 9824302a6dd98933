#pragma once
// One tug-of-war level: where the rope starts, how far a tap pulls it and how fast the other team
// pulls it back.
#include "game/modes/minigames/BaseDataMiniGame.h"

namespace hc::modes::minigames::tugwar {

struct TugWarData : BaseDataMiniGame {
  static constexpr float kMaxProgress = 100.0f;
  // A tap or a second of pulling that moves the rope past either end at once is no game.
  static constexpr float kMaxPush = 100000.0f;

  float _startProgress = 50.0f;
  // A tap pulls by this times the frame time of a frame at the frame cap.
  float _addProgress = 1.0f;
  // Progress lost per second.
  float _removeProgress = 1.0f;

  float StartProgress() const { return _startProgress; }
  float AddPlayerProgress() const { return _addProgress; }
  float RemoveProgress() const { return _removeProgress; }
};

}  // namespace hc::modes::minigames::tugwar
