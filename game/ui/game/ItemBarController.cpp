/*
 * Spreads a count of won steps over a row of items, hiding those beyond the strip's length.
 */
#include "game/ui/game/ItemBarController.h"

#include <algorithm>

#include "game/ui/game/BarItem.h"

namespace hc::ui {

void ItemBarController::SetAllBarItemsDisable() {
  for (const auto& item : barItems)
    if (BarItem* bar = item.Get()) bar->SetView(BarItemType::Disabled);
}

void ItemBarController::SetBarStep(int count) {
  SetBarStep(count, static_cast<int>(barItems.size()));
}

void ItemBarController::SetBarStep(int count, int steps) {
  const int n = std::clamp(steps, 0, static_cast<int>(barItems.size()));
  for (int i = n; i < static_cast<int>(barItems.size()); ++i)
    if (BarItem* bar = barItems[static_cast<size_t>(i)].Get()) bar->DisableAll();
  // An empty strip must leave here, since std::clamp with an upper bound of -1 below 0 is
  // undefined.
  if (n == 0) return;
  // With 3 won of 5, items 0 to 2 are Enabled, 3 is Active and 4 is Disabled.
  const int active = std::clamp(count, 0, n - 1);
  for (int i = 0; i < n; ++i)
    if (BarItem* bar = barItems[static_cast<size_t>(i)].Get())
      bar->SetView(i < active ? BarItemType::Enabled
                              : (i == active ? BarItemType::Active : BarItemType::Disabled));
}

}  // namespace hc::ui
