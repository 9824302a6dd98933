#pragma once
// Turns one SDL event into the game's input: the left mouse button is the primary pointer, extra
// fingers are extra touches, Escape is the back key, SDL text events feed input fields, and game
// controllers coming and going are opened and closed for vibration.
//
// The viewport is the letterboxed game area in window pixels (SDL's top-left origin); the game's
// screen pixels span that viewport with the origin at its bottom left. Presses outside the
// viewport are ignored; moves and releases are clamped to it.
#include <SDL.h>

namespace hc::engine {

class InputSystem;

void TranslateSdlEvent(const SDL_Event& event, InputSystem& input, int viewportX, int viewportY,
                       int viewportWidth, int viewportHeight);

}  // namespace hc::engine
