#pragma once
// Sizes the cells of the four shop grids to fill their rectangles: each grid has its columns and
// rows, and the cells share the room left by the spacing and padding. Run when the shop opens, so
// a screen of another shape gets cells of its own size.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace hc::engine {
class GridLayoutGroup;
}

namespace hc::ui {

class GridCellSizeController : public engine::Component {
 public:
  struct Grid {
    engine::Handle<engine::GridLayoutGroup> group;
    int columns = 3;
    int rows = 3;
  };

  // The longer side of a cell is at most this many times the shorter.
  static constexpr float kMaxAspect = 1.2f;

  // Configured by the shop's builder. The size a cell keeps when its grid has no rectangle.
  glm::vec2 _defautlSize{140.0f, 140.0f};
  Grid _gridToolLayoutGroup;
  Grid _gridSpecialToolLayoutGroup;
  Grid _gridSkinLayoutGroup;
  Grid _gridWallpaperLayoutGroup;

  void CalculateSize();
  // The cell size of a grid of `area` with these columns, rows, spacing and padding (left, right,
  // top, bottom); never negative.
  static glm::vec2 CellSize(glm::vec2 area, int columns, int rows, glm::vec2 spacing, glm::vec4 padding);
};

}  // namespace hc::ui
