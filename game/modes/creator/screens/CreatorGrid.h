#pragma once
// The creator menu's grid: rows of two cells holding the saved designs in order, a create cell
// while there is room, blank cells filling the last row, and at least three rows.
#include <vector>

namespace hc::modes::creator {

enum class CreatorCell { Design, Create, Blank };

class CreatorGrid {
 public:
  static std::vector<std::vector<CreatorCell>> Layout(int designCount, int countMaxCreateCookie);
};

}  // namespace hc::modes::creator
