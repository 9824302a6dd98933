/*
 * Keeps point ids in a flat row-by-row array of cells; Remove must be given a position in the cell
 * the id was inserted into.
 */
#include "app/autoplay/PlaneGrid.h"

#include <algorithm>
#include <cmath>

namespace hc::app {

void PlaneGrid::Reset(float cell, glm::vec2 min, glm::vec2 max) {
  _cell = cell > 0.0f ? cell : 1.0f;
  _min = min;
  // The extra cell takes the far edge: a span of 10 with cell 2 gives 6 cells, and 10 falls in
  // cell 5.
  _width = std::max(1, static_cast<int>(std::ceil((max.x - min.x) / _cell)) + 1);
  _height = std::max(1, static_cast<int>(std::ceil((max.y - min.y) / _cell)) + 1);
  _cells.assign(static_cast<size_t>(_width) * _height, {});
}

int PlaneGrid::CellX(float x) const {
  return std::clamp(static_cast<int>(std::floor((x - _min.x) / _cell)), 0, _width - 1);
}

int PlaneGrid::CellY(float y) const {
  return std::clamp(static_cast<int>(std::floor((y - _min.y) / _cell)), 0, _height - 1);
}

void PlaneGrid::Insert(int id, glm::vec2 at) {
  _cells[static_cast<size_t>(CellY(at.y)) * _width + CellX(at.x)].push_back(id);
}

void PlaneGrid::Remove(int id, glm::vec2 at) {
  auto& cell = _cells[static_cast<size_t>(CellY(at.y)) * _width + CellX(at.x)];
  // The last id fills the gap, so order within a cell changes; an absent id is ignored.
  if (auto it = std::find(cell.begin(), cell.end(), id); it != cell.end()) {
    *it = cell.back();
    cell.pop_back();
  }
}

}  // namespace hc::app
