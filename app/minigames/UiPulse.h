#pragma once
// Breathes its object's scale while it is shown: the hints that ask for a tap or a move.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace hc::app::minigames {

class UiPulse : public engine::Component {
 public:
  float scale = 1.12f;
  float seconds = 0.45f;

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Tween _tween;
};

}  // namespace hc::app::minigames
