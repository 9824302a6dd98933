/*
 * Turns a queue of raw events into input state that holds still for a whole frame. OnFrameBegin
 * clears the last frame's edges, then feeds queued events to Apply in order until one is refused;
 * that event and those behind it stay for the next frame. The getters read the latched state, and
 * the Input functions at the end forward to the running engine's system, or give idle values
 * without one.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Engine.h"

namespace hc::engine {

InputSystem* InputSystem::Current() {
  return Engine::TryGetSystem<InputSystem>();
}

void InputSystem::Inject(const InputEvent& event) {
  _queue.push_back(event);
}

void InputSystem::OnFrameBegin() {
  // Edges last one frame, while `held` and the position carry over.
  for (Pointer& p : _pointers) p.down = p.up = p.moved = false;
  for (Button& k : _keys) k.down = k.up = false;
  _text.clear();
  // One refused event also holds back events for other keys and pointers, which keeps the order of
  // arrival. Down, Up, Down queued together read as down, up and down on three successive frames.
  while (!_queue.empty() && Apply(_queue.front())) {
    // Emitted before the pop, since listeners receive a reference to the queue's front element.
    // Events that Apply ignored but consumed are emitted too.
    if (latched.Size()) latched.Emit(_queue.front());
    _queue.pop_front();
  }
}

// False means "try again next frame", true means the event is used up, whether or not it changed
// anything.
bool InputSystem::Apply(const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::PointerDown:
    case InputEvent::Kind::PointerMove:
    case InputEvent::Kind::PointerUp: {
      // Has to count as used up: refused, it would be refused again each frame and block the
      // queue.
      if (e.pointer < 0 || e.pointer >= kMaxPointers) return true;
      Pointer& p = _pointers[e.pointer];
      // Anything after a release this frame waits, so the release is read where it happened.
      if (p.up) return false;
      if (e.kind == InputEvent::Kind::PointerDown) {
        // A second press while held makes no new edge and only updates the position.
        if (!p.held) p.down = p.held = true;
      } else if (e.kind == InputEvent::Kind::PointerUp) {
        if (p.down) return false;  // pressed this frame: the release shows next frame
        // Returns before the position is stored, so a stray release does not move the pointer.
        if (!p.held) return true;  // a release without a press means nothing
        p.held = false;
        p.up = true;
      } else {
        p.moved = true;
      }
      p.position = e.position;
      return true;
    }
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::KeyUp: {
      if (e.key == Key::Unknown || e.key >= Key::Count) return true;
      Button& b = _keys[static_cast<int>(e.key)];
      if (e.kind == InputEvent::Kind::KeyDown) {
        if (b.up) return false;
        if (!b.held) b.down = b.held = true;  // held keys repeat; only the first press is an edge
      } else {
        if (b.down) return false;
        if (!b.held) return true;
        b.held = false;
        b.up = true;
      }
      return true;
    }
    case InputEvent::Kind::Text:
    case InputEvent::Kind::TextEditing:
      _text.push_back({e.kind == InputEvent::Kind::TextEditing, e.text});
      return true;
  }
  return true;
}

// A key outside the table reads from one shared idle button, so callers get a valid reference for
// any value.
const InputSystem::Button& InputSystem::Slot(Key key) const {
  static const Button kNone;
  if (key <= Key::Unknown || key >= Key::Count) return kNone;
  return _keys[static_cast<int>(key)];
}

int InputSystem::ReportedPointers() const {
  // With multi-touch off only the first finger is a touch; the ones that join it are still
  // tracked, so switching back on mid-gesture finds them where they are.
  return _multiTouch ? kMaxPointers : 1;
}

// Uses the same test as Touches, so the count equals the length of that list.
int InputSystem::TouchCount() const {
  int n = 0;
  for (int i = 0; i < ReportedPointers(); ++i)
    if (_pointers[i].held || _pointers[i].up) ++n;
  return n;
}

std::vector<Touch> InputSystem::Touches() const {
  std::vector<Touch> out;
  for (int i = 0; i < ReportedPointers(); ++i) {
    const Pointer& p = _pointers[i];
    if (!p.held && !p.up) continue;
    Touch t;
    t.id = i;
    t.position = p.position;
    // Edges outrank movement: a finger that lands and moves within one frame reports Began, and
    // one that moves and lifts reports Ended.
    t.phase = p.down    ? Touch::Phase::Began
              : p.up    ? Touch::Phase::Ended
              : p.moved ? Touch::Phase::Moved
                        : Touch::Phase::Stationary;
    out.push_back(t);
  }
  return out;
}

// ---- Input facade

namespace {
const InputSystem* Sys() {
  return InputSystem::Current();
}
}  // namespace

bool Input::GetPointerDown() {
  return Sys() && Sys()->GetPointerDown();
}
bool Input::GetPointer() {
  return Sys() && Sys()->GetPointer();
}
bool Input::GetPointerUp() {
  return Sys() && Sys()->GetPointerUp();
}
glm::vec2 Input::PointerPosition() {
  return Sys() ? Sys()->PointerPosition() : glm::vec2(0.0f);
}
int Input::TouchCount() {
  return Sys() ? Sys()->TouchCount() : 0;
}
bool Input::MultiTouchEnabled() {
  return Sys() && Sys()->MultiTouchEnabled();
}
void Input::SetMultiTouchEnabled(bool enabled) {
  if (InputSystem* s = InputSystem::Current()) s->SetMultiTouchEnabled(enabled);
}
bool Input::GetKeyDown(Key key) {
  return Sys() && Sys()->GetKeyDown(key);
}
bool Input::GetKey(Key key) {
  return Sys() && Sys()->GetKey(key);
}
bool Input::GetKeyUp(Key key) {
  return Sys() && Sys()->GetKeyUp(key);
}
bool Input::BackKeyDown() {
  return Sys() && Sys()->BackKeyDown();
}
// Returns a reference, so the empty list must outlive the call. The system's own list is cleared
// and refilled at the next latch.
const std::vector<TextInput>& Input::TextInputs() {
  static const std::vector<TextInput> kNone;
  return Sys() ? Sys()->TextInputs() : kNone;
}
void Input::SetTextInputWanted(bool wanted) {
  if (InputSystem* s = InputSystem::Current()) s->SetTextInputWanted(wanted);
}

}  // namespace hc::engine
