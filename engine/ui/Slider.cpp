/*
 * Holds a value within a range and converts between it, the pointer's place on the track, and the
 * anchors of the fill and handle. Changes go through Set, which cleans the value, lays out the
 * children and then notifies. Pointer input arrives there as a fraction of the track, flipped for
 * reversed directions.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace hc::engine {

void Slider::SetRange(float min, float max) {
  // An infinite limit would break the fraction arithmetic in NormalizedValue and
  // SetNormalizedValue.
  if (!std::isfinite(min) || !std::isfinite(max)) return;
  if (min > max) std::swap(min, max);
  _min = min;
  _max = max;
  // Applies the new limits to the current value: narrowing 0 to 10 down to 0 to 5 turns 8 into 5
  // and notifies.
  Set(_value, true);
}

void Slider::SetWholeNumbers(bool v) {
  _wholeNumbers = v;
  Set(_value, true);
}

float Slider::Clean(float v) const {
  v = std::clamp(v, _min, _max);
  if (_wholeNumbers) v = std::round(v);
  return v;
}

void Slider::Set(float v, bool notify) {
  if (std::isnan(v)) return;
  const float clean = Clean(v);
  // Compared after cleaning, so with whole numbers a move from 2 to 2.2 rounds back to 2 and stays
  // silent.
  const bool changed = clean != _value;
  _value = clean;
  LayoutChildren();
  if (changed && notify) onValueChanged.Invoke(_value);
}

void Slider::SetValue(float v) {
  Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
  Set(v, false);
}

float Slider::NormalizedValue() const {
  // An empty range reports 0 instead of dividing by zero.
  return _max > _min ? (_value - _min) / (_max - _min) : 0.0f;
}

void Slider::SetNormalizedValue(float t) {
  if (std::isnan(t)) return;
  SetValue(_min + (_max - _min) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnBeginDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::SetFromPointer(glm::vec2 screen) {
  // The handle travels inside its parent's rectangle; without a handle, inside the slider's own.
  RectTransform* area = _handle ? _handle->ParentRect() : nullptr;
  if (!area) area = GetComponent<RectTransform>();
  glm::vec2 local;
  if (!area || !area->ScreenToLocal(screen, local)) return;
  const UiRect r = area->Rect();
  const bool vertical = _direction == Direction::BottomToTop || _direction == Direction::TopToBottom;
  const float length = vertical ? r.Height() : r.Width();
  if (!(length > 0.0f)) return;
  float t = vertical ? (local.y - r.min.y) / length : (local.x - r.min.x) / length;
  // Measured from the left or bottom so far; a press a quarter of the way from the left on a
  // RightToLeft slider becomes 0.75.
  if (_direction == Direction::RightToLeft || _direction == Direction::TopToBottom) t = 1.0f - t;
  SetNormalizedValue(t);
}

void Slider::LayoutChildren() {
  const float t = NormalizedValue();
  const bool vertical = _direction == Direction::BottomToTop || _direction == Direction::TopToBottom;
  const bool reversed = _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
  const int axis = vertical ? 1 : 0;
  if (RectTransform* fill = _fill.Get()) {
    glm::vec2 lo = fill->AnchorMin(), hi = fill->AnchorMax();
    // A reversed fill grows from the far edge: at 0.3 it spans 0.7 to 1.
    lo[axis] = reversed ? 1.0f - t : 0.0f;
    hi[axis] = reversed ? 1.0f : t;
    if (lo != fill->AnchorMin() || hi != fill->AnchorMax()) fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = _handle.Get()) {
    glm::vec2 lo = handle->AnchorMin(), hi = handle->AnchorMax();
    // Both anchors share one point, so the handle marks a position rather than a span. The other
    // axis keeps its anchors.
    lo[axis] = hi[axis] = reversed ? 1.0f - t : t;
    if (lo != handle->AnchorMin() || hi != handle->AnchorMax()) handle->SetAnchors(lo, hi);
  }
}

}  // namespace hc::engine
