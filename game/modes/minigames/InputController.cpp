/*
 * Merges the joystick and the keyboard into one pair of axes that callers poll through Horizontal
 * and Vertical. Init leaves input off, ActivateInput lets Update refresh the pair every frame, and
 * DisableInput zeroes it.
 */
#include "game/modes/minigames/InputController.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Joystick.h"

namespace hc::modes::minigames {
namespace {

using engine::Input;
using engine::Key;

// Opposite keys cancel out. Two keys at a right angle give (1, 1), which is scaled to about (0.71,
// 0.71) so that a diagonal is not faster than a straight walk.
glm::vec2 Keys() {
  const float right = (Input::GetKey(Key::D) || Input::GetKey(Key::Right)) ? 1.0f : 0.0f;
  const float left = (Input::GetKey(Key::A) || Input::GetKey(Key::Left)) ? 1.0f : 0.0f;
  const float up = (Input::GetKey(Key::W) || Input::GetKey(Key::Up)) ? 1.0f : 0.0f;
  const float down = (Input::GetKey(Key::S) || Input::GetKey(Key::Down)) ? 1.0f : 0.0f;
  glm::vec2 axes(right - left, up - down);
  const float length = glm::length(axes);
  return length > 1.0f ? axes / length : axes;
}

}  // namespace

void InputController::Init() {
  DisableInput();
  if (engine::Joystick* joystick = _moveJoystick.Get()) joystick->GetGameObject().SetActive(true);
}

void InputController::ActivateInput() {
  _isEnableInput = true;
}

void InputController::DisableInput() {
  _isEnableInput = false;
  // What was read last must not keep walking a character that no longer takes input.
  _moveDirectVertical = _moveDirectHorizontal = 0.0f;
  if (_resetStickOnDisable)
    if (engine::Joystick* joystick = _moveJoystick.Get()) {
      joystick->Reset();
      joystick->SetStick({0.0f, 0.0f});
    }
}

void InputController::SetPointerUpAction(std::function<void()> action) {
  if (engine::Joystick* joystick = _moveJoystick.Get()) joystick->SetPointerUpAction(std::move(action));
}

void InputController::Update() {
  // While input is off the axes keep the zeros DisableInput left.
  if (!_isEnableInput) return;
  glm::vec2 axes(0.0f);
  if (const engine::Joystick* joystick = _moveJoystick.Get())
    axes = {joystick->GetAxis("Horizontal"), joystick->GetAxis("Vertical")};
  const glm::vec2 keys = Keys();
  // The sums of whole key values make the exact comparison reliable. A held pair of opposite keys
  // counts as no keys, and the joystick's axes stand.
  if (keys != glm::vec2(0.0f)) axes = keys;
  _moveDirectHorizontal = axes.x;
  _moveDirectVertical = axes.y;
  // The joystick is given the chosen axes whichever source they came from.
  if (engine::Joystick* joystick = _moveJoystick.Get()) joystick->SetStick(axes);
}

}  // namespace hc::modes::minigames
