#include "game/modes/creator/screens/CreatorGrid.h"

#include <algorithm>

namespace hc::modes::creator {

std::vector<std::vector<CreatorCell>> CreatorGrid::Layout(int designCount, int countMaxCreateCookie) {
  designCount = std::max(0, designCount);
  std::vector<std::vector<CreatorCell>> rows;
  for (int i = 0; i < designCount; ++i) {
    if (rows.empty() || rows.back().size() == 2) rows.emplace_back();
    rows.back().push_back(CreatorCell::Design);
  }
  // An even count leaves the last row full (or no row): the create cell starts a new one.
  if (designCount % 2 == 0) rows.emplace_back();
  if (designCount < countMaxCreateCookie) rows.back().push_back(CreatorCell::Create);
  if (rows.back().size() == 1) rows.back().push_back(CreatorCell::Blank);
  while (rows.size() < 3) rows.push_back({CreatorCell::Blank, CreatorCell::Blank});
  return rows;
}

}  // namespace hc::modes::creator
