#pragma once
// Lays the active children out in a grid of fixed cells, row by row from the top left, with a
// fixed column count (0: as many columns as fit the width). Optionally grows its own height to
// the rows, so a scroll view's content always fits its cells.
#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/TextLayout.h"

namespace hc::engine {

class GridLayoutGroup : public Component, public ILayoutController {
 public:
  glm::vec2 CellSize() const { return _cellSize; }
  void SetCellSize(glm::vec2 s) { _cellSize = glm::max(s, glm::vec2(0.0f)); }
  glm::vec2 Spacing() const { return _spacing; }
  void SetSpacing(glm::vec2 s) { _spacing = s; }
  // left, right, top, bottom
  glm::vec4 Padding() const { return _padding; }
  void SetPadding(glm::vec4 p) { _padding = p; }
  int ConstraintCount() const { return _columns; }
  void SetConstraintCount(int columns) { _columns = columns < 0 ? 0 : columns; }
  // Only the horizontal part matters: the grid block is placed left, centred or right.
  TextAnchor ChildAlignment() const { return _alignment; }
  void SetChildAlignment(TextAnchor a) { _alignment = a; }
  bool FitHeight() const { return _fitHeight; }
  void SetFitHeight(bool v) { _fitHeight = v; }

  int ColumnCount() const;
  int RowCountFor(int children) const;
  void LayoutChildren() override;

 private:
  glm::vec2 _cellSize{100.0f};
  glm::vec2 _spacing{0.0f};
  glm::vec4 _padding{0.0f};
  int _columns = 0;
  TextAnchor _alignment = TextAnchor::UpperLeft;
  bool _fitHeight = false;
};

}  // namespace hc::engine
