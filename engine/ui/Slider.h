#pragma once
// A value between a minimum and a maximum, set by pressing or dragging along the slider. The fill
// rectangle grows from the start edge to the value and the handle sits at the value.
#include "engine/core/Object.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace hc::engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public ILayoutController {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  UiEvent<float> onValueChanged;

  float MinValue() const { return _min; }
  float MaxValue() const { return _max; }
  // A range given backwards is swapped; the value is clamped into the new range.
  void SetRange(float min, float max);
  bool WholeNumbers() const { return _wholeNumbers; }
  void SetWholeNumbers(bool v);
  float Value() const { return _value; }
  // Clamped (and rounded with whole numbers); NaN is ignored. Notifies only on a change.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float NormalizedValue() const;
  void SetNormalizedValue(float t);
  Direction GetDirection() const { return _direction; }
  void SetDirection(Direction d) { _direction = d; }
  void SetFillRect(RectTransform* r) { _fill.Reset(r); }
  void SetHandleRect(RectTransform* r) { _handle.Reset(r); }
  RectTransform* FillRect() const { return _fill.Get(); }
  RectTransform* HandleRect() const { return _handle.Get(); }

  void OnPointerDown(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData&) override {}
  void LayoutChildren() override;

 private:
  float Clean(float v) const;
  void Set(float v, bool notify);
  void SetFromPointer(glm::vec2 screen);

  Handle<RectTransform> _fill;
  Handle<RectTransform> _handle;
  float _min = 0.0f;
  float _max = 1.0f;
  float _value = 0.0f;
  bool _wholeNumbers = false;
  Direction _direction = Direction::LeftToRight;
};

}  // namespace hc::engine
