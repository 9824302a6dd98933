#pragma once
// A pressable widget: a click (press and release on the same button) calls every listener of
// onClick while the button is interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace hc::engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<> onClick;

  void OnPointerClick(PointerEventData& e) override;
  // Clicks from code: same rules as the pointer (active, enabled, interactable). True if it ran.
  bool Press();
};

}  // namespace hc::engine
