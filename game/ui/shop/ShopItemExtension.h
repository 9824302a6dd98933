#pragma once
// Fills a page's cells from its entries in order. Cells past the entries become empty cells;
// entries past the cells have nowhere to show and are left out with a warning (the roulette then
// has no cell for them and equips its prize without the animation).
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "game/ui/shop/ShopItemInitData.h"

namespace hc::ui {

class ShopItem;

class ShopItemExtension {
 public:
  // The number of entries left out.
  static int InitShopItems(const std::vector<engine::Handle<ShopItem>>& items,
                           const std::vector<ShopItemInitData>& initData, std::string_view page = "");
};

}  // namespace hc::ui
