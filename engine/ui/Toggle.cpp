#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace hc::engine {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  RefreshCheck();
}

void Toggle::SetCheckGraphic(Graphic* g) {
  check_.Reset(g);
  RefreshCheck();
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::RefreshCheck() {
  if (Graphic* g = check_.Get()) g->SetEnabled(isOn_);
}

}  // namespace hc::engine
