#pragma once
// The on-screen joystick's look over the engine's joystick logic on the same object: a round pad
// filling the rectangle and a knob that follows the stick. Pointer events on the pad drive the
// logic; the pad's rectangle is the zone and a full axis is 60 % of its radius.
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace hc::engine {

class Joystick;
class Sprite;

class JoystickView : public Graphic, public IPointerDownHandler, public IDragHandler {
 public:
  void SetPadSprite(std::shared_ptr<Sprite> s) { _pad = std::move(s); }
  void SetKnobSprite(std::shared_ptr<Sprite> s) { _knob = std::move(s); }
  // Knob diameter as a fraction of the pad's.
  void SetKnobScale(float f) { _knobScale = f > 0.0f ? f : _knobScale; }
  Joystick* Logic() const;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override { OnDrag(e); }
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData&) override {}
  bool HitTest(glm::vec2 screen) const override;

 protected:
  void Populate(UiMesh& mesh, const glm::mat4& toScreen, const glm::vec4& color) override;

 private:
  std::shared_ptr<Sprite> _pad;
  std::shared_ptr<Sprite> _knob;
  float _knobScale = 0.45f;
  static constexpr float kRange = 0.6f;
};

}  // namespace hc::engine
