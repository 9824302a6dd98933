#pragma once
// The logic of an on-screen joystick: a drag that starts inside its zone moves the stick; the axes
// "Horizontal" and "Vertical" read the stick's offset from the press point over the zone's radius,
// clamped to the unit circle, so each stays within [-1, 1]. Releasing resets both to 0 and calls
// the pointer-up callback. Its look comes from the UI toolkit, which forwards pointer events here;
// with SetReadsPointer(true) it reads the primary pointer itself every frame instead.
//
// All positions are screen pixels, origin bottom left.
#include <functional>
#include <string_view>
#include <utility>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace hc::engine {

class Joystick : public Component {
 public:
  // Presses within `radius` of `center` grab the stick; `handleRange` is how far (pixels) the
  // stick travels for a full axis.
  void SetZone(const glm::vec2& center, float radius) {
    _zoneCenter = center;
    _zoneRadius = radius;
  }
  void SetHandleRange(float pixels) { _handleRange = pixels > 0.0f ? pixels : 1.0f; }
  glm::vec2 ZoneCenter() const { return _zoneCenter; }
  float ZoneRadius() const { return _zoneRadius; }
  // The touch pad moves the whole joystick under the finger.
  void MoveZoneTo(const glm::vec2& center) { _zoneCenter = center; }

  // True when the press started a drag (inside the zone).
  bool PointerDown(const glm::vec2& position);
  void Drag(const glm::vec2& position);
  void PointerUp();
  // Releases without calling back (disabling input).
  void Reset();

  // "Horizontal" or "Vertical"; 0 for any other name.
  float GetAxis(std::string_view name) const;
  float Horizontal() const { return _axes.x; }
  float Vertical() const { return _axes.y; }
  bool Dragging() const { return _dragging; }
  // Where the widget draws the stick, in axis units; the game may set it.
  void SetStick(const glm::vec2& axes) { _stick = axes; }
  glm::vec2 Stick() const { return _stick; }

  void SetPointerUpAction(std::function<void()> action) { _onPointerUp = std::move(action); }
  void SetReadsPointer(bool reads) { _readsPointer = reads; }

  void Update() override;
  void OnDisable() override { Reset(); }

 private:
  glm::vec2 _zoneCenter{0.0f};
  float _zoneRadius = 150.0f;
  float _handleRange = 100.0f;
  glm::vec2 _origin{0.0f};
  glm::vec2 _axes{0.0f};
  glm::vec2 _stick{0.0f};
  bool _dragging = false;
  bool _readsPointer = false;
  std::function<void()> _onPointerUp;
};

}  // namespace hc::engine
