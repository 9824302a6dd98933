#pragma once
// A scroll position in [0, 1] with a handle whose length shows how much of the content is visible.
// Dragging the handle (or pressing the track) moves it.
#include "engine/core/Object.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace hc::engine {

class RectTransform;

class Scrollbar : public Selectable, public IDragHandler, public ILayoutController {
 public:
  enum class Direction { LeftToRight, BottomToTop };
  UiEvent<float> onValueChanged;

  float Value() const { return _value; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float HandleSize() const { return _size; }
  void SetHandleSize(float s);
  Direction GetDirection() const { return _direction; }
  void SetDirection(Direction d) { _direction = d; }
  void SetHandleRect(RectTransform* r) { _handle.Reset(r); }
  RectTransform* HandleRect() const { return _handle.Get(); }

  void OnPointerDown(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override { OnDrag(e); }
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData&) override {}
  void LayoutChildren() override;

 private:
  void Set(float v, bool notify);
  void SetFromPointer(glm::vec2 screen);
  Handle<RectTransform> _handle;
  float _value = 0.0f;
  float _size = 0.2f;
  Direction _direction = Direction::BottomToTop;
};

}  // namespace hc::engine
