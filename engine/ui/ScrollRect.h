#pragma once
// A scroll view: dragging anywhere over it moves its content (a direct child, usually with a grid
// that fits its height), clamped so the content never leaves the view. Put a RectMask on the same
// object to hide and un-press what scrolls out. An optional scrollbar follows the position and
// moves the content when the player drags it.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace hc::engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public Component, public IDragHandler, public ILayoutController {
 public:
  UiEvent<float> onValueChanged;  // vertical normalised position

  void SetContent(RectTransform* content) { _content.Reset(content); }
  RectTransform* Content() const { return _content.Get(); }
  bool Vertical() const { return _vertical; }
  void SetVertical(bool v) { _vertical = v; }
  bool Horizontal() const { return _horizontal; }
  void SetHorizontal(bool v) { _horizontal = v; }
  void SetVerticalScrollbar(Scrollbar* bar);

  // 1 at the top of the content, 0 at its bottom.
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v);

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData&) override {}
  void LayoutChildren() override;

 private:
  // How far the content's top may rise above the view's top.
  float ScrollRange() const;
  float ContentOffset() const;
  void SetContentOffset(float offset);

  Handle<RectTransform> _content;
  Handle<Scrollbar> _scrollbar;
  bool _vertical = true;
  bool _horizontal = false;
  float _lastPushed = -1.0f;
  glm::vec2 _dragStart{0.0f};  // content position when the drag began
};

}  // namespace hc::engine
