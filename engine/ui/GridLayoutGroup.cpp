#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace hc::engine {

int GridLayoutGroup::ColumnCount() const {
  if (columns_ > 0) return columns_;
  const auto* rect = GetComponent<RectTransform>();
  const float width = (rect ? rect->Size().x : 0.0f) - padding_.x - padding_.y;
  const float step = cellSize_.x + spacing_.x;
  if (!(step > 0.0f)) return 1;
  return std::max(1, static_cast<int>(std::floor((width + spacing_.x) / step)));
}

int GridLayoutGroup::RowCountFor(int children) const {
  const int cols = ColumnCount();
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
  if (fitHeight_) {
    const float h = padding_.z + padding_.w + rows * cellSize_.y + std::max(0, rows - 1) * spacing_.y;
    if (std::abs(rect->Size().y - h) > 1e-3f) rect->SetSizeWithCurrentAnchors(1, h);
  }
  const int usedCols = std::min(cols, static_cast<int>(cells.size()));
  const float blockWidth = usedCols * cellSize_.x + std::max(0, usedCols - 1) * spacing_.x;
  const float inner = rect->Size().x - padding_.x - padding_.y;
  const int col = static_cast<int>(alignment_) % 3;
  const float startX = padding_.x + (col == 1   ? (inner - blockWidth) * 0.5f
                                     : col == 2 ? inner - blockWidth
                                                : 0.0f);
  for (size_t i = 0; i < cells.size(); ++i) {
    RectTransform* c = cells[i];
    const int cx = static_cast<int>(i) % cols, cy = static_cast<int>(i) / cols;
    const float x = startX + cx * (cellSize_.x + spacing_.x);
    const float y = padding_.z + cy * (cellSize_.y + spacing_.y);
    const glm::vec2 p = c->Pivot();
    const glm::vec2 pos(x + p.x * cellSize_.x, -(y + (1.0f - p.y) * cellSize_.y));
    if (c->AnchorMin() != glm::vec2(0, 1) || c->AnchorMax() != glm::vec2(0, 1)) c->SetAnchors({0, 1}, {0, 1});
    if (c->SizeDelta() != cellSize_) c->SetSizeDelta(cellSize_);
    if (c->AnchoredPosition() != pos) c->SetAnchoredPosition(pos);
  }
}

}  // namespace hc::engine
