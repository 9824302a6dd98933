/*
 * Places active children in equal cells, row by row. LayoutChildren gathers the cells, derives
 * columns and rows, optionally resizes its own height, then positions each child from the top
 * left.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace hc::engine {

int GridLayoutGroup::ColumnCount() const {
  if (_columns > 0) return _columns;
  const auto* rect = GetComponent<RectTransform>();
  const float width = (rect ? rect->Size().x : 0.0f) - _padding.x - _padding.y;
  const float step = _cellSize.x + _spacing.x;
  if (!(step > 0.0f)) return 1;
  // n cells need one spacing fewer than n, so one is added to the width: 320 wide with cells of
  // 100 and spacing 10 gives 330 / 110 = 3 columns. At least 1 keeps RowCountFor's division valid.
  return std::max(1, static_cast<int>(std::floor((width + _spacing.x) / step)));
}

int GridLayoutGroup::RowCountFor(int children) const {
  const int cols = ColumnCount();
  // Rounds up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows.
  return children <= 0 ? 0 : (children + cols - 1) / cols;
}

void GridLayoutGroup::LayoutChildren() {
  auto* rect = GetComponent<RectTransform>();
  if (!rect) return;
  std::vector<RectTransform*> cells;
  for (Transform* child : GetTransform().Children())
    if (child->GetGameObject().ActiveSelf())
      if (auto* r = child->GetGameObject().GetComponent<RectTransform>()) cells.push_back(r);
  const int cols = ColumnCount();
  const int rows = RowCountFor(static_cast<int>(cells.size()));
  if (_fitHeight) {
    const float h = _padding.z + _padding.w + rows * _cellSize.y + std::max(0, rows - 1) * _spacing.y;
    if (std::abs(rect->Size().y - h) > 1e-3f) rect->SetSizeWithCurrentAnchors(1, h);
  }
  // A grid with fewer children than columns is aligned by the columns it really uses.
  const int usedCols = std::min(cols, static_cast<int>(cells.size()));
  const float blockWidth = usedCols * _cellSize.x + std::max(0, usedCols - 1) * _spacing.x;
  const float inner = rect->Size().x - _padding.x - _padding.y;
  // Relies on TextAnchor's values running left, centre, right within each group of three.
  const int col = static_cast<int>(_alignment) % 3;
  const float startX = _padding.x + (col == 1   ? (inner - blockWidth) * 0.5f
                                     : col == 2 ? inner - blockWidth
                                                : 0.0f);
  for (size_t i = 0; i < cells.size(); ++i) {
    RectTransform* c = cells[i];
    const int cx = static_cast<int>(i) % cols, cy = static_cast<int>(i) / cols;
    const float x = startX + cx * (_cellSize.x + _spacing.x);
    const float y = _padding.z + cy * (_cellSize.y + _spacing.y);
    const glm::vec2 p = c->Pivot();
    // Offsets from the parent's top left, where y is negative going down, to the child's pivot. A
    // centred pivot in the second 100 x 100 cell with spacing 10 and no padding gives (160, -50).
    const glm::vec2 pos(x + p.x * _cellSize.x, -(y + (1.0f - p.y) * _cellSize.y));
    if (c->AnchorMin() != glm::vec2(0, 1) || c->AnchorMax() != glm::vec2(0, 1)) c->SetAnchors({0, 1}, {0, 1});
    if (c->SizeDelta() != _cellSize) c->SetSizeDelta(_cellSize);
    if (c->AnchoredPosition() != pos) c->SetAnchoredPosition(pos);
  }
}

}  // namespace hc::engine
