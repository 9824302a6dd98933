/*
 * Turns anchors, pivot, anchored position and size delta into a pivot position in the Transform,
 * and answers size and hit questions from the same values. Setters store their value and run
 * ApplyLayout for this object alone; children follow when their own layout runs. Sizes are not
 * cached: Size walks up the parents on each call, so it reflects a changed parent at once, while
 * the written position waits for the next layout.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace hc::engine {

void RectTransform::SetAnchorMin(glm::vec2 v) {
  _anchorMin = v;
  ApplyLayout();
}
void RectTransform::SetAnchorMax(glm::vec2 v) {
  _anchorMax = v;
  ApplyLayout();
}
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  _anchorMin = min;
  _anchorMax = max;
  ApplyLayout();
}
void RectTransform::SetPivot(glm::vec2 v) {
  _pivot = v;
  ApplyLayout();
}
void RectTransform::SetAnchoredPosition(glm::vec2 v) {
  // Take back any Transform move first so it does not get added on top of the new position.
  ApplyLayout();
  _anchoredPosition = v;
  ApplyLayout();
}
void RectTransform::SetSizeDelta(glm::vec2 v) {
  _sizeDelta = v;
  ApplyLayout();
}

void RectTransform::Stretch(float inset) {
  _anchorMin = glm::vec2(0.0f);
  _anchorMax = glm::vec2(1.0f);
  _pivot = glm::vec2(0.5f);
  // The inset comes off both sides: in a parent 400 wide, an inset of 10 gives a delta of -20 and
  // a width of 380.
  _sizeDelta = glm::vec2(-2.0f * inset);
  // This first pass absorbs a pending Transform move into the old anchored position, which is then
  // overwritten. With a single pass the move would be added to the new position.
  ApplyLayout();
  _anchoredPosition = glm::vec2(0.0f);
  ApplyLayout();
}

void RectTransform::Place(glm::vec2 anchor, glm::vec2 anchoredPosition, glm::vec2 size) {
  _anchorMin = _anchorMax = anchor;
  _pivot = anchor;
  _sizeDelta = size;
  ApplyLayout();
  _anchoredPosition = anchoredPosition;
  ApplyLayout();
}

// Looks at the direct parent only. If that has no RectTransform, this object counts as a root,
// even when one exists higher up.
RectTransform* RectTransform::ParentRect() const {
  Transform* parent = GetTransform().Parent();
  return parent ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

glm::vec2 RectTransform::Size() const {
  const RectTransform* parent = ParentRect();
  if (!parent) return _sizeDelta;
  // The delta is added to the span between the anchors, so it is the full size only when the
  // anchors coincide.
  return (_anchorMax - _anchorMin) * parent->Size() + _sizeDelta;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  if (axis < 0 || axis > 1 || !std::isfinite(size)) return;
  const RectTransform* parent = ParentRect();
  const float parentSize = parent ? parent->Size()[axis] : 0.0f;
  // Solves Size for the delta: with anchors 0 and 1 in a parent 400 wide, a size of 300 needs a
  // delta of -100.
  _sizeDelta[axis] = size - (_anchorMax[axis] - _anchorMin[axis]) * parentSize;
  ApplyLayout();
}

UiRect RectTransform::Rect() const {
  const glm::vec2 size = Size();
  // With pivot 0.25 and width 200, x runs from -50 to 150.
  return UiRect::FromMinSize(-_pivot * size, size);
}

glm::vec3 RectTransform::LocalScale() const {
  return GetTransform().LocalScale();
}
void RectTransform::SetLocalScale(const glm::vec3& scale) {
  GetTransform().SetLocalScale(scale);
}
int RectTransform::GetSiblingIndex() const {
  return GetTransform().GetSiblingIndex();
}
void RectTransform::SetSiblingIndex(int index) {
  GetTransform().SetSiblingIndex(index);
}
void RectTransform::SetAsLastSibling() {
  GetTransform().SetAsLastSibling();
}
void RectTransform::SetAsFirstSibling() {
  GetTransform().SetAsFirstSibling();
}

void RectTransform::ApplyLayout() {
  const RectTransform* parent = ParentRect();
  if (!parent) return;  // a canvas root: the Canvas places it
  Transform& t = GetTransform();
  glm::vec3 local = t.LocalPosition();
  // Before the first write there is nothing to compare with, so the Transform's earlier position
  // is not taken for a move and is overwritten.
  if (_hasWritten) _anchoredPosition += glm::vec2(local.x, local.y) - _written;
  const glm::vec2 parentSize = parent->Size();
  const glm::vec2 parentMin = -parent->Pivot() * parentSize;
  const glm::vec2 anchorLo = parentMin + _anchorMin * parentSize;
  const glm::vec2 anchorHi = parentMin + _anchorMax * parentSize;
  const glm::vec2 pivotAt = anchorLo + (anchorHi - anchorLo) * _pivot + _anchoredPosition;
  // Depth is not part of the layout, so z is passed through.
  t.SetLocalPosition({pivotAt.x, pivotAt.y, local.z});
  _written = pivotAt;
  _hasWritten = true;
}

void RectTransform::WorldCorners(glm::vec2 out[4]) const {
  const UiRect r = Rect();
  const glm::mat4 m = GetTransform().LocalToWorldMatrix();
  const glm::vec2 local[4] = {r.min, {r.min.x, r.max.y}, r.max, {r.max.x, r.min.y}};
  for (int i = 0; i < 4; ++i) {
    const glm::vec4 w = m * glm::vec4(local[i], 0.0f, 1.0f);
    out[i] = {w.x, w.y};
  }
}

// Under rotation the box is larger than the rectangle: a square of 100 turned by 45 degrees gives
// about 141 each way. ContainsScreenPoint tests in local space and so stays exact.
UiRect RectTransform::ScreenRect() const {
  glm::vec2 c[4];
  WorldCorners(c);
  UiRect r{c[0], c[0]};
  for (int i = 1; i < 4; ++i) {
    r.min = glm::min(r.min, c[i]);
    r.max = glm::max(r.max, c[i]);
  }
  return r;
}

bool RectTransform::ScreenToLocal(glm::vec2 screen, glm::vec2& local) const {
  const glm::vec3 s = GetTransform().LossyScale();
  // A scale of nearly zero on either axis cannot be inverted usefully. On failure the output is
  // left unwritten, so callers must check the result before reading it.
  if (std::abs(s.x) < 1e-6f || std::abs(s.y) < 1e-6f) return false;
  const glm::vec3 p = GetTransform().InverseTransformPoint({screen.x, screen.y, 0.0f});
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  local = {p.x, p.y};
  return true;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
  glm::vec2 local;
  return ScreenToLocal(screen, local) && Rect().Contains(local);
}

glm::vec2 RectTransform::ScreenCenter() const {
  // The Transform's own position is the pivot, which is the centre only when the pivot is 0.5 on
  // both axes.
  const UiRect r = Rect();
  const glm::vec3 w = GetTransform().TransformPoint({r.Center().x, r.Center().y, 0.0f});
  return {w.x, w.y};
}

}  // namespace hc::engine
