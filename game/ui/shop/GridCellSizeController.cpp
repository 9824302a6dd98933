/*
 * Computes the cell sizes of the shop grids from the present size of their rectangles.
 * CalculateSize takes an even split from CellSize for each grid and then limits how far a cell may
 * be from square. A grid whose rectangle is missing or has no area gets _defautlSize instead.
 */
#include "game/ui/shop/GridCellSizeController.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace hc::ui {

glm::vec2 GridCellSizeController::CellSize(glm::vec2 area, int columns, int rows, glm::vec2 spacing,
                                           glm::vec4 padding) {
  columns = std::max(columns, 1);
  rows = std::max(rows, 1);
  // There is one gap fewer than there are cells: a width of 480 with padding 10 + 10, spacing 20
  // and 3 columns leaves 480 - 20 - 40 = 420, so 140 a cell.
  const glm::vec2 room(area.x - padding.x - padding.y - spacing.x * static_cast<float>(columns - 1),
                       area.y - padding.z - padding.w - spacing.y * static_cast<float>(rows - 1));
  return glm::max(room / glm::vec2(static_cast<float>(columns), static_cast<float>(rows)), glm::vec2(0.0f));
}

void GridCellSizeController::CalculateSize() {
  for (Grid* grid : {&_gridToolLayoutGroup, &_gridSpecialToolLayoutGroup, &_gridSkinLayoutGroup,
                     &_gridWallpaperLayoutGroup}) {
    engine::GridLayoutGroup* group = grid->group.Get();
    if (!group) continue;
    auto* rect = group->GetGameObject().GetComponent<engine::RectTransform>();
    const glm::vec2 area = rect ? rect->Size() : glm::vec2(0.0f);
    if (area.x <= 0.0f || area.y <= 0.0f) {
      group->SetCellSize(_defautlSize);
      continue;
    }
    group->SetConstraintCount(grid->columns);
    // On a tall screen cells would stretch into columns: they keep a card's shape instead, at the
    // top of their page.
    glm::vec2 cell = CellSize(area, grid->columns, grid->rows, group->Spacing(), group->Padding());
    // At most one of the two caps takes effect: 100 x 150 becomes 100 x 120, and 150 x 100 becomes
    // 120 x 100.
    cell.y = std::min(cell.y, cell.x * kMaxAspect);
    cell.x = std::min(cell.x, cell.y * kMaxAspect);
    group->SetCellSize(cell);
  }
}

}  // namespace hc::ui
