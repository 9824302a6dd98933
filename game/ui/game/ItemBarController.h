#pragma once
// The row of steps toward the next location: the steps won so far lit, the step being played for
// marked.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace hc::ui {

class BarItem;

class ItemBarController : public engine::Component {
 public:
  void SetAllBarItemsDisable();
  // `count` steps won of a strip as long as the row. A count at or past the row's end (a win that
  // reached the next location just before the game closed) lights every step but the last, which
  // stays marked: the strip never reads past its end.
  void SetBarStep(int count);
  // The same over the first `steps` items; the rest of the row is hidden.
  void SetBarStep(int count, int steps);

  std::vector<engine::Handle<BarItem>> barItems;
};

}  // namespace hc::ui
