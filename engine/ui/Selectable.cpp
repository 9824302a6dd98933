/*
 * Tracks press, hover and selection flags and derives one state from them, which picks the tint of
 * the target graphic. The handlers change a flag and refresh the tint at once, and Update
 * refreshes it again each frame.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace hc::engine {

void Selectable::SetInteractable(bool v) {
  _interactable = v;
  if (!v) _pressed = false;
  RefreshTint();
}

bool Selectable::IsInteractable() const {
  return _interactable && CanvasGroup::EffectOn(GetGameObject()).interactable;
}

void Selectable::SetTargetGraphic(Graphic* g) {
  // The old graphic goes back to white so it does not keep this widget's last state colour.
  if (Graphic* old = _target.Get()) old->SetTint(glm::vec4(1.0f));
  _target.Reset(g);
  RefreshTint();
}

Selectable::State Selectable::CurrentState() const {
  // The order sets the priority: disabled hides a press, a press hides selection, and selection
  // hides hover.
  if (!IsInteractable()) return State::Disabled;
  if (_pressed) return State::Pressed;
  if (_selected) return State::Selected;
  if (_hovered) return State::Highlighted;
  return State::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  _pressed = true;
  RefreshTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
  // Cleared even when not interactable, so a press cannot stick if a canvas group is disabled
  // midway.
  _pressed = false;
  RefreshTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  _hovered = true;
  RefreshTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
  _hovered = false;
  RefreshTint();
}

void Selectable::Awake() {
  if (!_target) _target.Reset(GetComponent<Graphic>());
  RefreshTint();
}

void Selectable::Update() {
  // Canvas groups, selection and SetColors can change the result without calling RefreshTint
  // themselves.
  RefreshTint();
}

void Selectable::OnDisable() {
  _pressed = _hovered = false;
  RefreshTint();
}

void Selectable::RefreshTint() {
  Graphic* g = _target.Get();
  if (!g) return;
  glm::vec4 c = _colors.normal;
  switch (CurrentState()) {
    case State::Normal:
      c = _colors.normal;
      break;
    case State::Highlighted:
      c = _colors.highlighted;
      break;
    case State::Pressed:
      c = _colors.pressed;
      break;
    case State::Selected:
      c = _colors.selected;
      break;
    case State::Disabled:
      c = _colors.disabled;
      break;
  }
  g->SetTint(c * _colors.colorMultiplier);
}

}  // namespace hc::engine
