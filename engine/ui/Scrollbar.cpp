#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace hc::engine {

void Scrollbar::Set(float v, bool notify) {
  if (std::isnan(v)) return;
  v = std::clamp(v, 0.0f, 1.0f);
  const bool changed = v != value_;
  value_ = v;
  LayoutChildren();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Scrollbar::SetValue(float v) {
  Set(v, true);
}
void Scrollbar::SetValueWithoutNotify(float v) {
  Set(v, false);
}

void Scrollbar::SetHandleSize(float s) {
  if (std::isnan(s)) return;
  size_ = std::clamp(s, 0.0f, 1.0f);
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
  RectTransform* area = handle_ ? handle_->ParentRect() : GetComponent<RectTransform>();
  glm::vec2 local;
  if (!area || !area->ScreenToLocal(screen, local)) return;
  const UiRect r = area->Rect();
  const int axis = direction_ == Direction::BottomToTop ? 1 : 0;
  const float length = r.Size()[axis];
  const float travel = length * (1.0f - size_);
  if (!(travel > 0.0f)) return;
  // The pointer holds the handle by its middle.
  SetValue((local[axis] - r.min[axis] - length * size_ * 0.5f) / travel);
}

void Scrollbar::LayoutChildren() {
  RectTransform* handle = handle_.Get();
  if (!handle) return;
  const int axis = direction_ == Direction::BottomToTop ? 1 : 0;
  glm::vec2 lo = handle->AnchorMin(), hi = handle->AnchorMax();
  lo[axis] = value_ * (1.0f - size_);
  hi[axis] = lo[axis] + size_;
  if (lo != handle->AnchorMin() || hi != handle->AnchorMax()) handle->SetAnchors(lo, hi);
}

}  // namespace hc::engine
