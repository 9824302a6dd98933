/*
 * Maps each SDL event to at most one injected InputEvent, or to a call on the Vibration system.
 * The viewport is rebuilt from the arguments on every call, and pointer positions pass through its
 * conversion before they are injected. Finger state outlives the call in g_fingers, shared by all
 * callers, so finger events must arrive in the order SDL sent them. Events of other types fall
 * through without effect.
 */
#include "engine/input/SdlInputTranslator.h"

#include <algorithm>
#include <array>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Vibration.h"

namespace hc::engine {
namespace {

struct Viewport {
  int x, y, w, h;
  // The right and bottom edges are exclusive: with x = 100 and w = 800, px from 100 up to but not
  // including 900 is inside.
  bool Contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
  // Window pixels (top-left origin) to the game's screen pixels (bottom-left origin of the viewport).
  glm::vec2 ToScreen(float px, float py) const {
    // The inner max keeps the upper bound at 0 or above when the viewport has no size, since
    // std::clamp needs its low bound not to exceed its high one.
    const float sx = std::clamp(px - static_cast<float>(x), 0.0f, static_cast<float>(std::max(w - 1, 0)));
    const float sy = std::clamp(py - static_cast<float>(y), 0.0f, static_cast<float>(std::max(h - 1, 0)));
    // Flips the vertical axis: with y = 100 and h = 600, a py of 150 gives sy = 50 and a result of
    // 599 - 50 = 549.
    return {sx, static_cast<float>(std::max(h - 1, 0)) - sy};
  }
};

Key KeyFromSdl(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Return;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    default:
      break;
  }
  // Relies on letters being consecutive in both SDL's codes and Key: SDLK_c is 2 past SDLK_a, so
  // it lands on Key::C. The digits and F1 to F12 below need the same, so nothing may be inserted
  // inside those runs of the enum.
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9)
    return static_cast<Key>(static_cast<int>(Key::Num0) + (code - SDLK_0));
  if (code >= SDLK_F1 && code <= SDLK_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
  return Key::Unknown;
}

// SDL already turns the first finger into mouse events (the primary pointer); only the fingers
// that join it become extra touches, in slots 1 and up.
struct FingerSlots {
  std::array<SDL_FingerID, InputSystem::kMaxPointers> ids{};
  // Tells whether a slot is taken; the id alone cannot, as it starts at zero and stays behind
  // after a release.
  std::array<bool, InputSystem::kMaxPointers> used{};
  // Fingers currently touching, including the first one, which holds no slot.
  int down = 0;
  int Find(SDL_FingerID id) const {
    for (int i = 1; i < InputSystem::kMaxPointers; ++i)
      if (used[i] && ids[i] == id) return i;
    return -1;
  }
  int Take(SDL_FingerID id) {
    // Slot 0 is left to the primary pointer. With every other slot taken the result is -1, and
    // that finger's later moves and lift find no slot and inject nothing.
    for (int i = 1; i < InputSystem::kMaxPointers; ++i)
      if (!used[i]) {
        used[i] = true;
        ids[i] = id;
        return i;
      }
    return -1;
  }
};
FingerSlots g_fingers;

glm::vec2 FingerToScreen(const SDL_TouchFingerEvent& f, const Viewport& v) {
  // Bars of equal size are assumed on both sides: x = 100 and w = 800 give a width of 1000.
  int ww = v.x * 2 + v.w, wh = v.y * 2 + v.h;  // a centred letterbox, when the window is unknown
  if (SDL_Window* window = SDL_GetWindowFromID(f.windowID)) SDL_GetWindowSize(window, &ww, &wh);
  // SDL reports finger positions as fractions of the window, so they are scaled to window pixels
  // before the viewport conversion.
  return v.ToScreen(f.x * static_cast<float>(ww), f.y * static_cast<float>(wh));
}

void TranslateFinger(const SDL_Event& event, InputSystem& input, const Viewport& v) {
  const SDL_TouchFingerEvent& f = event.tfinger;
  if (event.type == SDL_FINGERDOWN) {
    const bool first = g_fingers.down++ == 0;
    if (first) return;
    const int slot = g_fingers.Take(f.fingerId);
    if (slot > 0) input.Inject(InputEvent::Down(FingerToScreen(f, v), slot));
    return;
  }
  // The first finger was never given a slot, so this yields -1 for it and its lift only lowers the
  // count.
  const int slot = g_fingers.Find(f.fingerId);
  if (event.type == SDL_FINGERUP) {
    // Held at zero so that a lift without a counted press cannot make the next finger miss being
    // first.
    g_fingers.down = std::max(0, g_fingers.down - 1);
    if (slot > 0) {
      g_fingers.used[slot] = false;
      input.Inject(InputEvent::Up(FingerToScreen(f, v), slot));
    }
  } else if (slot > 0) {
    input.Inject(InputEvent::Move(FingerToScreen(f, v), slot));
  }
}

}  // namespace

void TranslateSdlEvent(const SDL_Event& event, InputSystem& input, int viewportX, int viewportY,
                       int viewportWidth, int viewportHeight) {
  const Viewport v{viewportX, viewportY, viewportWidth, viewportHeight};
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      if (!v.Contains(static_cast<float>(event.button.x), static_cast<float>(event.button.y))) return;
      input.Inject(InputEvent::Down(
          v.ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y))));
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      // No Contains check here, unlike the press: a drag that began inside and ended outside must
      // still release the pointer.
      input.Inject(
          InputEvent::Up(v.ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y))));
      return;
    case SDL_MOUSEMOTION:
      input.Inject(InputEvent::Move(
          v.ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))));
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      TranslateFinger(event, input, v);
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Drops the repeats SDL sends while a key is held, so one hold gives one KeyPress.
      if (event.key.repeat) return;
      const Key key = KeyFromSdl(event.key.keysym.sym);
      if (key == Key::Unknown) return;
      input.Inject(event.type == SDL_KEYDOWN ? InputEvent::KeyPress(key) : InputEvent::KeyRelease(key));
      return;
    }
    case SDL_TEXTINPUT:
      input.Inject(InputEvent::TextCommit(event.text.text));
      return;
    case SDL_TEXTEDITING:
      input.Inject(InputEvent::TextCompose(event.edit.text));
      return;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED: {
      Vibration* vibration = Engine::TryGetSystem<Vibration>();
      if (!vibration) return;
      // SDL puts a device index in which when a controller is added, but an instance id when one
      // is removed, so the two values are not interchangeable.
      if (event.type == SDL_CONTROLLERDEVICEADDED)
        vibration->OpenController(event.cdevice.which);
      else
        vibration->CloseController(event.cdevice.which);
      return;
    }
    default:
      return;
  }
}

}  // namespace hc::engine
