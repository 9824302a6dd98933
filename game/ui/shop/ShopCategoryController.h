#pragma once
// One page of the shop and its tab: the tab shows the page, grows and turns honey while its page
// is shown.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace hc::engine {
class Button;
class GameObject;
class Sprite;
}  // namespace hc::engine

namespace hc::ui {

class ShopItem;

class ShopCategoryController : public engine::Component {
 public:
  // Configured by the shop's builder.
  engine::Handle<engine::GameObject> _toolCategoryGroup;
  std::vector<engine::Handle<ShopItem>> _shopItems;
  engine::Handle<engine::Button> categoryButton;
  std::string buttonClickAudioClip;
  float selectedButtonSize = 1.25f;
  std::shared_ptr<engine::Sprite> _tabSprite;
  std::shared_ptr<engine::Sprite> _selectedTabSprite;

  const std::vector<engine::Handle<ShopItem>>& ShopItems() const { return _shopItems; }
  void AddSelectButtonListener(std::function<void()> call);
  void SelectCategory(bool isSelected);
  void ChangeButtonScale(float scale);
  bool IsSelected() const { return _selected; }
  // Hides the tab and its page for good (a category the game has nothing for).
  void Remove();
  bool IsRemoved() const { return _removed; }

 private:
  bool _selected = false;
  bool _removed = false;
};

}  // namespace hc::ui
