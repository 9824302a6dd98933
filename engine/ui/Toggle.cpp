/*
 * Holds an on/off state and keeps an optional check graphic enabled to match it. Clicks and
 * SetIsOn share one path, which updates the graphic first, so listeners see the new state.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace hc::engine {

void Toggle::SetIsOn(bool on) {
  if (on == _isOn) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  _isOn = on;
  RefreshCheck();
}

void Toggle::SetCheckGraphic(Graphic* g) {
  _check.Reset(g);
  RefreshCheck();
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::RefreshCheck() {
  if (Graphic* g = _check.Get()) g->SetEnabled(_isOn);
}

}  // namespace hc::engine
