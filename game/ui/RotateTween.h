#pragma once
// A decoration that spins forever about one of its local axes, one turn per `duration` seconds
// (the rays behind a new prize, a glow).
#include "engine/core/Component.h"

namespace hc::ui {

class RotateTween : public engine::Component {
 public:
  enum class Dimension : int { X = 0, Y = 1, Z = 2 };

  Dimension dimension = Dimension::Z;
  float duration = 2.0f;

  void Start() override;
};

}  // namespace hc::ui
