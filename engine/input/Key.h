#pragma once
// Keyboard keys the game and the input script know by name. Escape doubles as the device's back key.
#include <string>
#include <string_view>

namespace hc::engine {

enum class Key {
  Unknown = 0,
  Escape,
  Return,
  Backspace,
  Delete,
  Tab,
  Space,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Num0,
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Count
};

// "Escape", "Return" (also "Enter"), "Backspace", "A", "7", "F5", ... case-insensitive;
// Key::Unknown for anything else.
Key KeyFromName(std::string_view name);
std::string KeyName(Key key);

}  // namespace hc::engine
