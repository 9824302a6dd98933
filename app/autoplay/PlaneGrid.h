#pragma once
// Points of the cookie plane sorted into square cells, so the carver's nearest-point questions
// look at the few cells around a point instead of every piece. A search visits rings of cells
// outward and stops only once no unvisited point can be nearer (or as near: ties are settled by
// whoever asks), so it finds exactly what a scan of every point finds.
#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/vec2.hpp>

namespace hc::app {

class PlaneGrid {
 public:
  // An empty grid of `cell`-sized cells over the box [min, max], which must hold every point put
  // in (the searched-from point may be anywhere).
  void Reset(float cell, glm::vec2 min, glm::vec2 max);
  void Insert(int id, glm::vec2 at);
  void Remove(int id, glm::vec2 at);

  // Calls visit(id) for every point, nearest cells first. After each ring of cells, `enough(d)`
  // is asked whether the search may stop, d being a distance no point left to visit is under.
  template <class Visit, class Enough>
  void Search(glm::vec2 from, Visit&& visit, Enough&& enough) const;

 private:
  int CellX(float x) const;
  int CellY(float y) const;
  const std::vector<int>& Cell(int x, int y) const { return _cells[static_cast<size_t>(y) * _width + x]; }

  float _cell = 1.0f;
  glm::vec2 _min{0.0f};
  int _width = 0, _height = 0;
  std::vector<std::vector<int>> _cells;
};

template <class Visit, class Enough>
void PlaneGrid::Search(glm::vec2 from, Visit&& visit, Enough&& enough) const {
  if (_cells.empty()) return;
  // Unclamped: a point beyond the box is as far from the cells as it really is.
  const int cx = static_cast<int>(std::floor((from.x - _min.x) / _cell));
  const int cy = static_cast<int>(std::floor((from.y - _min.y) / _cell));
  const int rings = std::max(std::max(cx, _width - 1 - cx), std::max(cy, _height - 1 - cy));
  for (int r = 0; r <= rings; ++r) {
    for (int y = cy - r; y <= cy + r; ++y) {
      if (y < 0 || y >= _height) continue;
      const bool edge = y == cy - r || y == cy + r;
      for (int x = cx - r; x <= cx + r; x += (edge || r == 0) ? 1 : 2 * r) {
        if (x < 0 || x >= _width) continue;
        for (int id : Cell(x, y)) visit(id);
      }
    }
    // A cell r + 1 rings out is at least r whole cells away from any point of the centre cell.
    if (enough(static_cast<float>(r) * _cell)) return;
  }
}

}  // namespace hc::app
