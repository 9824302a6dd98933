#pragma once
// The 2D layout of a user-interface object, added next to its Transform. Anchors are fractions of
// the parent's rectangle, the pivot a fraction of this one; the anchored position is the pivot's
// offset from the anchor reference point, in canvas units.
//
// The RectTransform owns the layout and writes the resulting pivot position into the Transform's
// local position, so the Transform chain (with its scale and rotation) maps local canvas units to
// screen pixels: the canvas root sits at the screen centre scaled by the canvas scale factor. A
// move made through the Transform (a position tween, say) is taken back into the anchored position
// on the next layout, so the two never disagree for long.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace hc::engine {

class RectTransform : public Component {
 public:
  glm::vec2 AnchorMin() const { return _anchorMin; }
  glm::vec2 AnchorMax() const { return _anchorMax; }
  glm::vec2 Pivot() const { return _pivot; }
  glm::vec2 AnchoredPosition() const { return _anchoredPosition; }
  glm::vec2 SizeDelta() const { return _sizeDelta; }
  void SetAnchorMin(glm::vec2 v);
  void SetAnchorMax(glm::vec2 v);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetPivot(glm::vec2 v);
  void SetAnchoredPosition(glm::vec2 v);
  void SetSizeDelta(glm::vec2 v);
  // Fills the parent with the given inset on every side.
  void Stretch(float inset = 0.0f);
  // Anchors and pivot at one point of the parent, with a fixed size.
  void Place(glm::vec2 anchor, glm::vec2 anchoredPosition, glm::vec2 size);

  // Width and height in canvas units under the current parent size.
  glm::vec2 Size() const;
  // Changes the size delta so that the size along `axis` (0 = x, 1 = y) becomes `size`.
  void SetSizeWithCurrentAnchors(int axis, float size);
  // Local rectangle around the pivot (the pivot is the origin).
  UiRect Rect() const;

  glm::vec3 LocalScale() const;
  void SetLocalScale(const glm::vec3& scale);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();

  // The parent's RectTransform, or nullptr at a canvas root.
  RectTransform* ParentRect() const;

  // Screen-pixel corners: bottom-left, top-left, top-right, bottom-right.
  void WorldCorners(glm::vec2 out[4]) const;
  // Bounding box of the world corners, in screen pixels.
  UiRect ScreenRect() const;
  // Screen pixels to this rectangle's local units; false when the transform is degenerate.
  bool ScreenToLocal(glm::vec2 screen, glm::vec2& local) const;
  bool ContainsScreenPoint(glm::vec2 screen) const;
  glm::vec2 ScreenCenter() const;

  // Writes the pivot position into the Transform (taking back any move made through it first).
  // The UI system runs it top-down every frame; setters run it for this object at once.
  void ApplyLayout();

 private:
  glm::vec2 _anchorMin{0.5f};
  glm::vec2 _anchorMax{0.5f};
  glm::vec2 _pivot{0.5f};
  glm::vec2 _anchoredPosition{0.0f};
  glm::vec2 _sizeDelta{100.0f};
  glm::vec2 _written{0.0f};
  bool _hasWritten = false;
};

}  // namespace hc::engine
