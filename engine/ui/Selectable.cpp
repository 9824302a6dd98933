#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace hc::engine {

void Selectable::SetInteractable(bool v) {
  interactable_ = v;
  if (!v) pressed_ = false;
  RefreshTint();
}

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::EffectOn(GetGameObject()).interactable;
}

void Selectable::SetTargetGraphic(Graphic* g) {
  if (Graphic* old = target_.Get()) old->SetTint(glm::vec4(1.0f));
  target_.Reset(g);
  RefreshTint();
}

Selectable::State Selectable::CurrentState() const {
  if (!IsInteractable()) return State::Disabled;
  if (pressed_) return State::Pressed;
  if (selected_) return State::Selected;
  if (hovered_) return State::Highlighted;
  return State::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  RefreshTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  RefreshTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  hovered_ = true;
  RefreshTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
  hovered_ = false;
  RefreshTint();
}

void Selectable::Awake() {
  if (!target_) target_.Reset(GetComponent<Graphic>());
  RefreshTint();
}

void Selectable::Update() {
  RefreshTint();
}

void Selectable::OnDisable() {
  pressed_ = hovered_ = false;
  RefreshTint();
}

void Selectable::RefreshTint() {
  Graphic* g = target_.Get();
  if (!g) return;
  glm::vec4 c = colors_.normal;
  switch (CurrentState()) {
    case State::Normal:
      c = colors_.normal;
      break;
    case State::Highlighted:
      c = colors_.highlighted;
      break;
    case State::Pressed:
      c = colors_.pressed;
      break;
    case State::Selected:
      c = colors_.selected;
      break;
    case State::Disabled:
      c = colors_.disabled;
      break;
  }
  g->SetTint(c * colors_.colorMultiplier);
}

}  // namespace hc::engine
