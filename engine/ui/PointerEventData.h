#pragma once
// What a widget learns about the pointer when the event system calls it. Positions are screen
// pixels, origin bottom left.
#include <glm/vec2.hpp>

#include "engine/core/Object.h"

namespace hc::engine {

class GameObject;

struct PointerEventData {
  glm::vec2 position{0.0f};
  glm::vec2 pressPosition{0.0f};
  glm::vec2 delta{0.0f};
  Handle<GameObject> pressed;  // receiver of the press
  Handle<GameObject> dragged;  // receiver of the drag
  Handle<GameObject> hovered;  // the object under the pointer
  bool dragging = false;
  bool eligibleForClick = false;
};

}  // namespace hc::engine
