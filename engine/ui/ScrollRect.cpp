/*
 * Scrolls a content rectangle within a view, driven by drags, a linked scrollbar or code. The
 * content's anchored position is the only stored scroll position: the offset is measured from the
 * two rectangles, clamped to the scroll range and converted to a normalised value. Each layout
 * pass clamps it again and reconciles it with the scrollbar.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace hc::engine {

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
  _scrollbar.Reset(bar);
  // A negative value means nothing has been pushed yet, so the next layout writes the scroll
  // position into the new bar instead of obeying the bar's initial value.
  _lastPushed = -1.0f;
}

float ScrollRect::ScrollRange() const {
  const RectTransform* c = _content.Get();
  const auto* view = GetComponent<RectTransform>();
  if (!c || !view) return 0.0f;
  return std::max(0.0f, c->Size().y - view->Size().y);
}

float ScrollRect::ContentOffset() const {
  const RectTransform* c = _content.Get();
  const auto* view = GetComponent<RectTransform>();
  if (!c || !view) return 0.0f;
  const float contentTop = c->GetTransform().LocalPosition().y + c->Rect().max.y;
  return contentTop - view->Rect().max.y;
}

void ScrollRect::SetContentOffset(float offset) {
  RectTransform* c = _content.Get();
  if (!c || std::isnan(offset)) return;
  const float clamped = std::clamp(offset, 0.0f, ScrollRange());
  const float now = ContentOffset();
  if (std::abs(clamped - now) < 1e-4f) return;
  // Shifts by the difference from the measured offset, so the content's anchors and pivot need no
  // special handling here.
  c->SetAnchoredPosition(c->AnchoredPosition() + glm::vec2(0.0f, clamped - now));
}

float ScrollRect::VerticalNormalizedPosition() const {
  const float range = ScrollRange();
  // With a range of 200, an offset of 50 gives 0.75. Content that fits has no range and reports 1,
  // the top.
  return range > 0.0f ? 1.0f - std::clamp(ContentOffset() / range, 0.0f, 1.0f) : 1.0f;
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
  if (std::isnan(v)) return;
  SetContentOffset((1.0f - std::clamp(v, 0.0f, 1.0f)) * ScrollRange());
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (RectTransform* c = _content.Get()) _dragStart = c->AnchoredPosition();
  OnDrag(e);
}

void ScrollRect::OnDrag(PointerEventData& e) {
  RectTransform* c = _content.Get();
  if (!c) return;
  const glm::vec3 s = GetTransform().LossyScale();
  // Pointer movement is divided by the scale below, so a collapsed axis must stop here.
  if (std::abs(s.x) < 1e-6f || std::abs(s.y) < 1e-6f) return;
  // Follow the whole way from the press, so the dead zone before a drag starts is not lost.
  const glm::vec2 moved = e.position - e.pressPosition;
  const glm::vec2 move(_horizontal ? moved.x / s.x : 0.0f, _vertical ? moved.y / s.y : 0.0f);
  const float before = VerticalNormalizedPosition();
  c->SetAnchoredPosition(_dragStart + move);
  // The line above may overshoot vertically; writing the measured offset back clamps it.
  SetContentOffset(ContentOffset());
  const float after = VerticalNormalizedPosition();
  if (after != before) onValueChanged.Invoke(after);
}

void ScrollRect::LayoutChildren() {
  // The content's own size may have changed in this pass (a grid fitting its rows) only after it
  // is laid out, so clamp against its current rectangle; the next frame settles any change.
  if (RectTransform* c = _content.Get()) c->ApplyLayout();
  SetContentOffset(ContentOffset());
  const float pos = VerticalNormalizedPosition();
  if (Scrollbar* bar = _scrollbar.Get()) {
    const auto* view = GetComponent<RectTransform>();
    const RectTransform* c = _content.Get();
    if (view && c && c->Size().y > 0.0f) bar->SetHandleSize(std::min(1.0f, view->Size().y / c->Size().y));
    // A bar value that differs from the one remembered at the last layout was changed from
    // outside, so the bar wins; otherwise the content's position is copied to the bar.
    if (_lastPushed >= 0.0f && std::abs(bar->Value() - _lastPushed) > 1e-5f) {
      SetVerticalNormalizedPosition(bar->Value());  // the player dragged the bar
    } else {
      bar->SetValueWithoutNotify(pos);
    }
    // Remembered after either branch, so the next pass detects only newer changes.
    _lastPushed = bar->Value();
  }
}

}  // namespace hc::engine
