#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace hc::engine {

void Slider::SetRange(float min, float max) {
  if (!std::isfinite(min) || !std::isfinite(max)) return;
  if (min > max) std::swap(min, max);
  min_ = min;
  max_ = max;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool v) {
  wholeNumbers_ = v;
  Set(value_, true);
}

float Slider::Clean(float v) const {
  v = std::clamp(v, min_, max_);
  if (wholeNumbers_) v = std::round(v);
  return v;
}

void Slider::Set(float v, bool notify) {
  if (std::isnan(v)) return;
  const float clean = Clean(v);
  const bool changed = clean != value_;
  value_ = clean;
  LayoutChildren();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) {
  Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
  Set(v, false);
}

float Slider::NormalizedValue() const {
  return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

void Slider::SetNormalizedValue(float t) {
  if (std::isnan(t)) return;
  SetValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f));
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
  RectTransform* area = handle_ ? handle_->ParentRect() : nullptr;
  if (!area) area = GetComponent<RectTransform>();
  glm::vec2 local;
  if (!area || !area->ScreenToLocal(screen, local)) return;
  const UiRect r = area->Rect();
  const bool vertical = direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
  const float length = vertical ? r.Height() : r.Width();
  if (!(length > 0.0f)) return;
  float t = vertical ? (local.y - r.min.y) / length : (local.x - r.min.x) / length;
  if (direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom) t = 1.0f - t;
  SetNormalizedValue(t);
}

void Slider::LayoutChildren() {
  const float t = NormalizedValue();
  const bool vertical = direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
  const bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
  const int axis = vertical ? 1 : 0;
  if (RectTransform* fill = fill_.Get()) {
    glm::vec2 lo = fill->AnchorMin(), hi = fill->AnchorMax();
    lo[axis] = reversed ? 1.0f - t : 0.0f;
    hi[axis] = reversed ? 1.0f : t;
    if (lo != fill->AnchorMin() || hi != fill->AnchorMax()) fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = handle_.Get()) {
    glm::vec2 lo = handle->AnchorMin(), hi = handle->AnchorMax();
    lo[axis] = hi[axis] = reversed ? 1.0f - t : t;
    if (lo != handle->AnchorMin() || hi != handle->AnchorMax()) handle->SetAnchors(lo, hi);
  }
}

}  // namespace hc::engine
