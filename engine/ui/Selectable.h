#pragma once
// Base of the widgets the player presses: interactable switch, colour tint of a target graphic by
// state, and selection (the event system selects the last pressed selectable).
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace hc::engine {

class Graphic;

struct ColorBlock {
  glm::vec4 normal{1.0f};
  glm::vec4 highlighted{0.96f, 0.96f, 0.96f, 1.0f};
  glm::vec4 pressed{0.78f, 0.78f, 0.78f, 1.0f};
  glm::vec4 selected{0.96f, 0.96f, 0.96f, 1.0f};
  glm::vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1.0f;
};

class Selectable : public Component, public IPointerDownHandler, public IPointerEnterHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool v);
  // Own switch and every canvas group above it.
  bool IsInteractable() const;
  Graphic* TargetGraphic() const { return _target.Get(); }
  void SetTargetGraphic(Graphic* g);
  const ColorBlock& Colors() const { return _colors; }
  void SetColors(const ColorBlock& c) { _colors = c; }
  State CurrentState() const;
  bool IsPressed() const { return _pressed; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  // The event system calls these when selection moves.
  virtual void OnSelect() { _selected = true; }
  virtual void OnDeselect() { _selected = false; }

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 protected:
  void RefreshTint();

 private:
  Handle<Graphic> _target;
  ColorBlock _colors;
  bool _interactable = true;
  bool _pressed = false;
  bool _hovered = false;
  bool _selected = false;
};

}  // namespace hc::engine
