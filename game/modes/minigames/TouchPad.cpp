/*
 * Moves the joystick under the finger on a press and feeds it the finger's positions until
 * release. SetJoystick stores the resting position that OnPointerUp restores, and the handlers do
 * nothing once the joystick is gone.
 */
#include "game/modes/minigames/TouchPad.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Joystick.h"
#include "engine/ui/JoystickView.h"
#include "engine/ui/RectTransform.h"

namespace hc::modes::minigames {

// Call this while the joystick is at rest: its position at this moment is the one each release
// returns to.
void TouchPad::SetJoystick(engine::JoystickView* view) {
  _joystick.Reset(view);
  if (engine::RectTransform* rect = view ? view->Rect() : nullptr) _restPosition = rect->AnchoredPosition();
}

void TouchPad::OnPointerDown(engine::PointerEventData& e) {
  engine::JoystickView* view = _joystick.Get();
  engine::Joystick* logic = view ? view->Logic() : nullptr;
  engine::RectTransform* rect = view ? view->Rect() : nullptr;
  if (!logic || !rect) return;
  const engine::UiRect screen = rect->ScreenRect();
  // A pad of 200 by 160 gives a radius of 80 and, below, a handle range of 48.
  const float radius = std::min(screen.Width(), screen.Height()) * 0.5f;
  // The pad's centre follows the finger; the press grabs the stick there.
  if (engine::RectTransform* parent = rect->ParentRect()) {
    // Both points are taken in the parent's space and only their difference is added, so the
    // anchors do not matter: finger (130, 90) and centre (100, 100) move the pad by (30, -10).
    glm::vec2 finger(0.0f), centre(0.0f);
    if (parent->ScreenToLocal(e.position, finger) && parent->ScreenToLocal(screen.Center(), centre))
      rect->SetAnchoredPosition(rect->AnchoredPosition() + (finger - centre));
  }
  logic->SetZone(e.position, radius);
  logic->SetHandleRange(radius * 0.6f);
  logic->PointerDown(e.position);
}

void TouchPad::OnDrag(engine::PointerEventData& e) {
  if (engine::JoystickView* view = _joystick.Get())
    if (engine::Joystick* logic = view->Logic()) logic->Drag(e.position);
}

void TouchPad::OnPointerUp(engine::PointerEventData&) {
  engine::JoystickView* view = _joystick.Get();
  if (!view) return;
  if (engine::Joystick* logic = view->Logic()) logic->PointerUp();
  if (engine::RectTransform* rect = view->Rect()) rect->SetAnchoredPosition(_restPosition);
}

}  // namespace hc::modes::minigames
