/*
 * Deals entries out to cells by index and reports how many were left without one.
 */
#include "game/ui/shop/ShopItemExtension.h"

#include <string>

#include "engine/core/Log.h"
#include "game/ui/shop/ShopItem.h"

namespace hc::ui {

int ShopItemExtension::InitShopItems(const std::vector<engine::Handle<ShopItem>>& items,
                                     const std::vector<ShopItemInitData>& initData, std::string_view page) {
  // Runs over the cells rather than the entries, so leftovers of an earlier fill are cleared: with
  // 9 cells and 7 entries, cells 7 and 8 get the default data.
  for (size_t i = 0; i < items.size(); ++i)
    if (ShopItem* item = items[i].Get()) item->Init(i < initData.size() ? initData[i] : ShopItemInitData{});
  // Compared before subtracting, because the sizes are unsigned and 7 - 9 would wrap round.
  const int leftOut = initData.size() > items.size() ? static_cast<int>(initData.size() - items.size()) : 0;
  if (leftOut > 0)
    engine::Log::Warning("Shop: the page " + std::string(page) + " has " + std::to_string(items.size()) +
                         " cells for " + std::to_string(initData.size()) + " items; " +
                         std::to_string(leftOut) + " are not shown");
  return leftOut;
}

}  // namespace hc::ui
