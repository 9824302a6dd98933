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
  glm::vec2 CellSize() const { return cellSize_; }
  void SetCellSize(glm::vec2 s) { cellSize_ = glm::max(s, glm::vec2(0.0f)); }
  glm::vec2 Spacing() const { return spacing_; }
  void SetSpacing(glm::vec2 s) { spacing_ = s; }
  // left, right, top, bottom
  glm::vec4 Padding() const { return padding_; }
  void SetPadding(glm::vec4 p) { padding_ = p; }
  int ConstraintCount() const { return columns_; }
  void SetConstraintCount(int columns) { columns_ = columns < 0 ? 0 : columns; }
  // Only the horizontal part matters: the grid block is placed left, centred or right.
  TextAnchor ChildAlignment() const { return alignment_; }
  void SetChildAlignment(TextAnchor a) { alignment_ = a; }
  bool FitHeight() const { return fitHeight_; }
  void SetFitHeight(bool v) { fitHeight_ = v; }

  int ColumnCount() const;
  int RowCountFor(int children) const;
  void LayoutChildren() override;

 private:
  glm::vec2 cellSize_{100.0f};
  glm::vec2 spacing_{0.0f};
  glm::vec4 padding_{0.0f};
  int columns_ = 0;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool fitHeight_ = false;
};

}  // namespace hc::engine
