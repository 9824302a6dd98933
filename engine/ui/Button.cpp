/*
 * Pointer clicks and clicks from code share one gated path that invokes the listeners.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"

namespace hc::engine {

void Button::OnPointerClick(PointerEventData&) {
  Press();
}

bool Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

}  // namespace hc::engine
