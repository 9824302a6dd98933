#pragma once
// One raw input happening, as a platform backend or a script delivers it. Positions are screen
// pixels with the origin at the bottom left.
#include <string>
#include <utility>

#include <glm/vec2.hpp>

#include "engine/input/Key.h"

namespace hc::engine {

struct InputEvent {
  enum class Kind {
    PointerDown,  // pointer `pointer` touches / the left mouse button goes down
    PointerMove,
    PointerUp,
    KeyDown,
    KeyUp,
    Text,         // committed text for the focused input field (UTF-8)
    TextEditing,  // composition in progress (IME), replaces the previous composition
  };
  Kind kind = Kind::PointerMove;
  int pointer = 0;  // 0 is the primary pointer (the mouse on desktop); extra fingers are 1, 2, ...
  glm::vec2 position{0.0f};
  Key key = Key::Unknown;
  std::string text;

  static InputEvent Down(glm::vec2 p, int pointer = 0) {
    return {Kind::PointerDown, pointer, p, Key::Unknown, {}};
  }
  static InputEvent Move(glm::vec2 p, int pointer = 0) {
    return {Kind::PointerMove, pointer, p, Key::Unknown, {}};
  }
  static InputEvent Up(glm::vec2 p, int pointer = 0) {
    return {Kind::PointerUp, pointer, p, Key::Unknown, {}};
  }
  static InputEvent KeyPress(Key k) { return {Kind::KeyDown, 0, {}, k, {}}; }
  static InputEvent KeyRelease(Key k) { return {Kind::KeyUp, 0, {}, k, {}}; }
  static InputEvent TextCommit(std::string t) { return {Kind::Text, 0, {}, Key::Unknown, std::move(t)}; }
  static InputEvent TextCompose(std::string t) {
    return {Kind::TextEditing, 0, {}, Key::Unknown, std::move(t)};
  }
};

}  // namespace hc::engine
