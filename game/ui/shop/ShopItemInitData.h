#pragma once
// What one shop cell shows: the item's id (a tool, skin or location value; -1 for an empty cell),
// its pictures, whether it is locked and what a tap on it does.
#include <functional>
#include <memory>

namespace hc::engine {
class Sprite;
}

namespace hc::ui {

struct ShopItemInitData {
  static constexpr int kEmpty = -1;

  int id = kEmpty;
  std::shared_ptr<engine::Sprite> unlockSprite;
  std::shared_ptr<engine::Sprite> lockSprite;
  bool isLock = true;
  std::function<void(int)> selectItemAction;
};

}  // namespace hc::ui
