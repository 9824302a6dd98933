#pragma once
// A touch area over the play screen that brings the joystick to the finger: a press anywhere on it
// puts the joystick under the finger and starts a drag there, the drag steers, and letting go
// sends the joystick back to its resting place.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace hc::engine {
class JoystickView;
}

namespace hc::modes::minigames {

class TouchPad : public engine::Component, public engine::IPointerDownHandler, public engine::IDragHandler {
 public:
  void SetJoystick(engine::JoystickView* view);

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnBeginDrag(engine::PointerEventData& e) override { OnDrag(e); }
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData&) override {}

 private:
  engine::Handle<engine::JoystickView> _joystick;
  glm::vec2 _restPosition{0.0f};
};

}  // namespace hc::modes::minigames
