#pragma once
// The walking characters' input: the on-screen joystick, and on a desktop the arrow keys or WASD,
// read every frame while input is on. The keys win while any is held, so a player who switches
// from the mouse to the keyboard is not fighting a stick left where it was.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace hc::engine {
class GameObject;
class Joystick;
}  // namespace hc::engine

namespace hc::modes::minigames {

class InputController : public engine::Component {
 public:
  // Configured.
  engine::Handle<engine::Joystick> _moveJoystick;
  // The glass bridge also puts the stick back in the middle when input goes off.
  bool _resetStickOnDisable = false;

  // Input off, the joystick shown.
  void Init();
  void ActivateInput();
  void DisableInput();
  void SetPointerUpAction(std::function<void()> action);

  bool IsEnableInput() const { return _isEnableInput; }
  float Vertical() const { return _moveDirectVertical; }
  float Horizontal() const { return _moveDirectHorizontal; }

  void Update() override;

 private:
  float _moveDirectVertical = 0.0f;
  float _moveDirectHorizontal = 0.0f;
  bool _isEnableInput = false;
};

}  // namespace hc::modes::minigames
