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

  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  // A range given backwards is swapped; the value is clamped into the new range.
  void SetRange(float min, float max);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool v);
  float Value() const { return value_; }
  // Clamped (and rounded with whole numbers); NaN is ignored. Notifies only on a change.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float NormalizedValue() const;
  void SetNormalizedValue(float t);
  Direction GetDirection() const { return direction_; }
  void SetDirection(Direction d) { direction_ = d; }
  void SetFillRect(RectTransform* r) { fill_.Reset(r); }
  void SetHandleRect(RectTransform* r) { handle_.Reset(r); }
  RectTransform* FillRect() const { return fill_.Get(); }
  RectTransform* HandleRect() const { return handle_.Get(); }

  void OnPointerDown(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData&) override {}
  void LayoutChildren() override;

 private:
  float Clean(float v) const;
  void Set(float v, bool notify);
  void SetFromPointer(glm::vec2 screen);

  Handle<RectTransform> fill_;
  Handle<RectTransform> handle_;
  float min_ = 0.0f;
  float max_ = 1.0f;
  float value_ = 0.0f;
  bool wholeNumbers_ = false;
  Direction direction_ = Direction::LeftToRight;
};

}  // namespace hc::engine
