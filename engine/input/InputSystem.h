#pragma once
// Pointer, touches, keys and text input for the frame. Platform backends and scripts push raw
// events with Inject(); at the start of every frame the system latches them into this frame's
// state, so every component sees the same edges during the whole frame.
//
// Game code reads it through the Input facade:
//   if (Input::GetPointerDown()) start = Input::PointerPosition();   // went down this frame
//   if (Input::GetPointer()) ...                                      // held
//   if (Input::GetPointerUp()) ...                                    // released this frame
//   if (Input::GetKeyDown(Key::Escape)) back();                       // the device back key
//   for (const TextInput& t : Input::TextInputs()) field.Append(t.text);
//
// A press and a release that arrive within one frame are not lost: the release (and everything
// after it) waits for the next frame, so a quick click reads as down on one frame and up on the
// next. A release without a press is ignored.
#include <array>
#include <deque>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/core/Signal.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"

namespace hc::engine {

struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended };
  int id = 0;
  glm::vec2 position{0.0f};
  Phase phase = Phase::Began;
};

struct TextInput {
  bool editing = false;  // true: an IME composition, not yet committed
  std::string text;
};

class InputSystem : public EngineSystem {
 public:
  static constexpr int kMaxPointers = 10;

  const char* SystemName() const override { return "Input"; }
  void OnFrameBegin() override;

  // Queues a raw event; it takes effect at the next frame's start.
  void Inject(const InputEvent& event);
  // Applies queued events now (tests that poke input between frames without running one).
  void LatchNow() { OnFrameBegin(); }

  bool GetPointerDown() const { return _pointers[0].down; }
  bool GetPointer() const { return _pointers[0].held; }
  bool GetPointerUp() const { return _pointers[0].up; }
  glm::vec2 PointerPosition() const { return _pointers[0].position; }
  // Fingers on the screen this frame, those lifted this frame included (the held mouse counts as
  // one). While multi-touch is off only the first finger (pointer 0) counts, even after it lifts
  // and others stay down. Multi-touch is on by default; the game sets it at start-up.
  int TouchCount() const;
  // Touches in pointer order; only the first finger's while multi-touch is off.
  std::vector<Touch> Touches() const;
  bool MultiTouchEnabled() const { return _multiTouch; }
  void SetMultiTouchEnabled(bool enabled) { _multiTouch = enabled; }

  bool GetKeyDown(Key key) const { return Slot(key).down; }
  bool GetKey(Key key) const { return Slot(key).held; }
  bool GetKeyUp(Key key) const { return Slot(key).up; }
  bool BackKeyDown() const { return GetKeyDown(Key::Escape); }

  // Text typed this frame, in order.
  const std::vector<TextInput>& TextInputs() const { return _text; }
  // An input field asks for text entry; the window backend starts or stops the platform's text
  // input (on-screen keyboard on a phone) when this changes.
  void SetTextInputWanted(bool wanted) { _textWanted = wanted; }
  bool TextInputWanted() const { return _textWanted; }

  // The system of the running engine, or nullptr.
  static InputSystem* Current();

  // Every event as it takes effect, in frame order (the recorder listens).
  Signal<const InputEvent&> latched;

 private:
  struct Button {
    bool down = false;
    bool held = false;
    bool up = false;
  };
  struct Pointer : Button {
    glm::vec2 position{0.0f};
    bool moved = false;
  };
  const Button& Slot(Key key) const;
  int ReportedPointers() const;
  // False when the event would contradict an edge already latched this frame.
  bool Apply(const InputEvent& event);

  std::array<Pointer, kMaxPointers> _pointers{};
  std::array<Button, static_cast<int>(Key::Count)> _keys{};
  std::vector<TextInput> _text;
  std::deque<InputEvent> _queue;
  bool _multiTouch = true;
  bool _textWanted = false;
};

// Static access to the running engine's InputSystem. Without one everything reads as idle.
class Input {
 public:
  static bool GetPointerDown();
  static bool GetPointer();
  static bool GetPointerUp();
  static glm::vec2 PointerPosition();
  static int TouchCount();
  static bool MultiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);
  static bool GetKeyDown(Key key);
  static bool GetKey(Key key);
  static bool GetKeyUp(Key key);
  static bool BackKeyDown();
  static const std::vector<TextInput>& TextInputs();
  static void SetTextInputWanted(bool wanted);
};

}  // namespace hc::engine
