/*
 * Maps a value in [0, 1] and a handle size to the handle's anchors, and pointer positions back to
 * a value. Setters and pointer input both end in LayoutChildren, which derives the anchors from
 * the stored value and size.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace hc::engine {

void Scrollbar::Set(float v, bool notify) {
  if (std::isnan(v)) return;
  v = std::clamp(v, 0.0f, 1.0f);
  const bool changed = v != _value;
  _value = v;
  // The handle is placed before listeners run, so they see it at the new value.
  LayoutChildren();
  if (changed && notify) onValueChanged.Invoke(_value);
}

void Scrollbar::SetValue(float v) {
  Set(v, true);
}
void Scrollbar::SetValueWithoutNotify(float v) {
  Set(v, false);
}

void Scrollbar::SetHandleSize(float s) {
  if (std::isnan(s)) return;
  _size = std::clamp(s, 0.0f, 1.0f);
  LayoutChildren();
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetFromPointer(e.position);
}

void Scrollbar::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

void Scrollbar::SetFromPointer(glm::vec2 screen) {
  RectTransform* area = _handle ? _handle->ParentRect() : GetComponent<RectTransform>();
  glm::vec2 local;
  if (!area || !area->ScreenToLocal(screen, local)) return;
  const UiRect r = area->Rect();
  const int axis = _direction == Direction::BottomToTop ? 1 : 0;
  const float length = r.Size()[axis];
  // The value covers only the track left free by the handle. On a length of 100 with size 0.2,
  // travel is 80, and a pointer at 50 gives (50 - 10) / 80 = 0.5. A full-size handle has no travel
  // and cannot be moved.
  const float travel = length * (1.0f - _size);
  if (!(travel > 0.0f)) return;
  // The pointer holds the handle by its middle.
  SetValue((local[axis] - r.min[axis] - length * _size * 0.5f) / travel);
}

void Scrollbar::LayoutChildren() {
  RectTransform* handle = _handle.Get();
  if (!handle) return;
  const int axis = _direction == Direction::BottomToTop ? 1 : 0;
  glm::vec2 lo = handle->AnchorMin(), hi = handle->AnchorMax();
  // Value 0.5 with size 0.2 spans the anchors 0.4 to 0.6.
  lo[axis] = _value * (1.0f - _size);
  hi[axis] = lo[axis] + _size;
  if (lo != handle->AnchorMin() || hi != handle->AnchorMax()) handle->SetAnchors(lo, hi);
}

}  // namespace hc::engine
