/*
 * Turns pointer positions into two stick axes: a press inside the zone fixes the origin, drags are
 * measured from it, and a release zeroes the axes before the callback runs.
 */
#include "engine/input/Joystick.h"

#include <glm/geometric.hpp>

#include "engine/input/InputSystem.h"

namespace hc::engine {

bool Joystick::PointerDown(const glm::vec2& position) {
  if (glm::length(position - _zoneCenter) > _zoneRadius) return false;
  _dragging = true;
  _origin = position;
  _axes = glm::vec2(0.0f);
  return true;
}

void Joystick::Drag(const glm::vec2& position) {
  if (!_dragging) return;
  // With a handle range of 100, a drag of (300, 400) gives (3, 4), whose length 5 scales it back
  // to (0.6, 0.8): the direction is kept.
  glm::vec2 a = (position - _origin) / _handleRange;
  const float len = glm::length(a);
  if (len > 1.0f) a /= len;
  _axes = a;
  _stick = a;
}

void Joystick::PointerUp() {
  if (!_dragging) return;
  Reset();
  if (_onPointerUp) _onPointerUp();
}

void Joystick::Reset() {
  _dragging = false;
  _axes = _stick = glm::vec2(0.0f);
}

float Joystick::GetAxis(std::string_view name) const {
  if (name == "Horizontal") return _axes.x;
  if (name == "Vertical") return _axes.y;
  return 0.0f;
}

void Joystick::Update() {
  if (!_readsPointer) return;
  if (Input::GetPointerDown()) PointerDown(Input::PointerPosition());
  if (_dragging && Input::GetPointer()) Drag(Input::PointerPosition());
  if (Input::GetPointerUp()) {
    Drag(Input::PointerPosition());
    PointerUp();
  }
}

}  // namespace hc::engine
