#include "engine/input/Joystick.h"

#include <glm/geometric.hpp>

#include "engine/input/InputSystem.h"

namespace hc::engine {

bool Joystick::PointerDown(const glm::vec2& position) {
  if (glm::length(position - zoneCenter_) > zoneRadius_) return false;
  dragging_ = true;
  origin_ = position;
  axes_ = glm::vec2(0.0f);
  return true;
}

void Joystick::Drag(const glm::vec2& position) {
  if (!dragging_) return;
  glm::vec2 a = (position - origin_) / handleRange_;
  const float len = glm::length(a);
  if (len > 1.0f) a /= len;
  axes_ = a;
  stick_ = a;
}

void Joystick::PointerUp() {
  if (!dragging_) return;
  Reset();
  if (onPointerUp_) onPointerUp_();
}

void Joystick::Reset() {
  dragging_ = false;
  axes_ = stick_ = glm::vec2(0.0f);
}

float Joystick::GetAxis(std::string_view name) const {
  if (name == "Horizontal") return axes_.x;
  if (name == "Vertical") return axes_.y;
  return 0.0f;
}

void Joystick::Update() {
  if (!readsPointer_) return;
  if (Input::GetPointerDown()) PointerDown(Input::PointerPosition());
  if (dragging_ && Input::GetPointer()) Drag(Input::PointerPosition());
  if (Input::GetPointerUp()) {
    Drag(Input::PointerPosition());
    PointerUp();
  }
}

}  // namespace hc::engine
