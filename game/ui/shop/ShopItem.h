#pragma once
// One cell of a shop page: the item's picture, locked or owned, a frame while it is selected. A
// tap hands the item's id to the page; an empty cell (id -1) shows nothing and takes no taps.
#include <functional>
#include <memory>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ui/shop/ShopItemInitData.h"

namespace hc::engine {
class Button;
class GameObject;
class Image;
class Sprite;
}  // namespace hc::engine

namespace hc::ui {

class ShopItem : public engine::Component {
 public:
  // Configured by the page's builder.
  engine::Handle<engine::Button> _selectButton;
  engine::Handle<engine::GameObject> _selectedBackImage;
  engine::Handle<engine::Image> _iconImage;
  // A padlock over a locked item.
  engine::Handle<engine::GameObject> _lockBadge;
  glm::vec4 _defaultColor{1.0f};
  glm::vec4 _lockColor{0.35f, 0.3f, 0.28f, 0.85f};

  void Awake() override;
  void Init(int id, std::shared_ptr<engine::Sprite> unlockSprite, std::shared_ptr<engine::Sprite> lockSprite,
            bool isLock, std::function<void(int)> selectItemAction);
  void Init(const ShopItemInitData& data);
  void Select(bool isSelect);
  // Shows the owned look (a cell never goes back to the locked one).
  void Unlock();

  int Id() const { return _id; }
  bool IsEmpty() const { return _id == ShopItemInitData::kEmpty; }
  bool IsSelected() const;
  bool ShowsLocked() const { return _showsLocked; }

 private:
  std::shared_ptr<engine::Sprite> _unlockSprite;
  std::shared_ptr<engine::Sprite> _lockSprite;
  int _id = ShopItemInitData::kEmpty;
  std::function<void(int)> _selectItemAction;
  bool _showsLocked = true;
};

}  // namespace hc::ui
