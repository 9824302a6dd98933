#pragma once
// The touching end of a tool. Every cookie piece whose trigger it meets breaks; it drops onto the
// cookie while the finger is down and lifts when it is released.
#include "engine/core/Component.h"

namespace hc::carving {

class NeedleTool : public engine::Component {
 public:
  static constexpr float kDownHeight = 0.0f;
  static constexpr float kUpHeight = 0.4f;
  static constexpr float kMoveTime = 0.5f;

  void Start() override { OffTool(); }
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTool();
  void OffTool();
};

}  // namespace hc::carving
