/*
 * Passes pointer events to the Joystick on the same object and draws the pad and knob from the
 * axes it reports. Input works in screen pixels and drawing in local units, but both take half the
 * shorter side as the radius and the same kRange, so the knob keeps up with the finger at whatever
 * scale the canvas has. Without a Joystick, presses do nothing and the knob rests in the centre.
 */
#include "engine/ui/JoystickView.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/input/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiMesh.h"

namespace hc::engine {

Joystick* JoystickView::Logic() const {
  return GetComponent<Joystick>();
}

bool JoystickView::HitTest(glm::vec2 screen) const {
  const RectTransform* rect = Rect();
  if (!rect) return false;
  const UiRect r = rect->ScreenRect();
  const float radius = std::min(r.Width(), r.Height()) * 0.5f;
  // The corners of the rectangle lie outside the round pad and do not take the press.
  return glm::length(screen - r.Center()) <= radius;
}

void JoystickView::OnPointerDown(PointerEventData& e) {
  Joystick* logic = Logic();
  RectTransform* rect = Rect();
  if (!logic || !rect) return;
  const UiRect r = rect->ScreenRect();
  const float radius = std::min(r.Width(), r.Height()) * 0.5f;
  // Set again on each press, before the press is passed on, because the rectangle may have moved
  // or been resized since the last one. A 200 by 160 pixel rectangle gives radius 80 and handle
  // range 48.
  logic->SetZone(r.Center(), radius);
  logic->SetHandleRange(radius * kRange);
  logic->PointerDown(e.position);
}

void JoystickView::OnPointerUp(PointerEventData&) {
  if (Joystick* logic = Logic()) logic->PointerUp();
}

void JoystickView::OnDrag(PointerEventData& e) {
  if (Joystick* logic = Logic()) logic->Drag(e.position);
}

void JoystickView::Populate(UiMesh& mesh, const glm::mat4& toScreen, const glm::vec4& color) {
  const UiRect r = Rect()->Rect();
  const float d = std::min(r.Width(), r.Height());
  const glm::vec2 c = r.Center();
  Texture* padTex = _pad ? _pad->GetTexture() : nullptr;
  // Without a sprite the quad is drawn with no texture and the full 0 to 1 coordinates.
  const glm::vec2 uv0 = _pad ? _pad->UvAt({0, 0}) : glm::vec2(0),
                  uv1 = _pad ? _pad->UvAt({1, 1}) : glm::vec2(1);
  AddLocalQuad(mesh, toScreen, c - d * 0.5f, c + d * 0.5f, uv0, uv1, color, padTex);
  const Joystick* logic = Logic();
  const glm::vec2 axes = logic ? glm::vec2(logic->Horizontal(), logic->Vertical()) : glm::vec2(0.0f);
  const glm::vec2 at = c + axes * (d * 0.5f * kRange);
  // Half the knob's side: a pad of 160 at scale 0.45 gives 36, so the knob is 72 across.
  const float k = d * _knobScale * 0.5f;
  Texture* knobTex = _knob ? _knob->GetTexture() : nullptr;
  const glm::vec2 k0 = _knob ? _knob->UvAt({0, 0}) : glm::vec2(0),
                  k1 = _knob ? _knob->UvAt({1, 1}) : glm::vec2(1);
  AddLocalQuad(mesh, toScreen, at - k, at + k, k0, k1, color, knobTex);
}

}  // namespace hc::engine
