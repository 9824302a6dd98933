#pragma once
// The opponent's needle. It lowers onto its cookie and lifts off it like the player's, and breaks
// every piece its trigger meets, except the figure pieces the battle has blocked.
//
// Its lift runs on the battle's clock (Advance), not on the tween manager: a paused battle leaves
// the needle where it was, and a test can step it exactly.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace hc::engine {
class Transform;
}

namespace hc::modes::battle {

class NeedleToolBot : public engine::Component {
 public:
  static constexpr float kDownHeight = 0.0f;
  static constexpr float kUpHeight = 0.4f;
  static constexpr float kMoveTime = 0.5f;

  // The visible needle, moved along its local vertical axis; the object itself when not set.
  engine::Handle<engine::Transform> _model;

  void Start() override { OffTool(); }
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTool() { MoveTo(kDownHeight); }
  void OffTool() { MoveTo(kUpHeight); }
  // Stops a lift or a drop where it is.
  void Stop() { _moving = false; }
  void Advance(float seconds);

  float Height() const;
  bool IsDown() const { return _target == kDownHeight; }
  bool IsMoving() const { return _moving; }

 private:
  engine::Transform& Model();
  void MoveTo(float height);

  float _from = kUpHeight;
  float _target = kUpHeight;
  float _elapsed = 0.0f;
  bool _moving = false;
};

}  // namespace hc::modes::battle
