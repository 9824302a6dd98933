/*
 * Shows one item and passes taps on. The click listener is added in Awake and reads the id and the
 * action at the moment of the tap, so Init can refill the same cell without adding another
 * listener. Unlock later changes the look alone.
 */
#include "game/ui/shop/ShopItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace hc::ui {

void ShopItem::Awake() {
  if (engine::Button* button = _selectButton.Get())
    button->onClick.AddListener([this] {
      // The lock isn't checked here: a tap on a locked cell reaches the action too, which has to
      // tell the two apart.
      if (_selectItemAction && !IsEmpty()) _selectItemAction(_id);
    });
}

void ShopItem::Init(int id, std::shared_ptr<engine::Sprite> unlockSprite,
                    std::shared_ptr<engine::Sprite> lockSprite, bool isLock,
                    std::function<void(int)> selectItemAction) {
  _id = id;
  _unlockSprite = std::move(unlockSprite);
  _lockSprite = std::move(lockSprite);
  _selectItemAction = std::move(selectItemAction);
  _showsLocked = isLock;
  if (engine::Image* icon = _iconImage.Get()) {
    icon->GetGameObject().SetActive(!IsEmpty());
    // A locked item without a lock picture falls back to its owned picture, tinted with
    // _lockColor.
    if (isLock && _lockSprite) {
      icon->SetSprite(_lockSprite);
      icon->SetColor(_defaultColor);
    } else {
      icon->SetSprite(_unlockSprite);
      icon->SetColor(isLock ? _lockColor : _defaultColor);
    }
  }
  // A lock picture says "locked" itself; a tinted picture gets the padlock.
  if (engine::GameObject* badge = _lockBadge.Get()) badge->SetActive(isLock && !IsEmpty() && !_lockSprite);
  if (engine::Button* button = _selectButton.Get()) button->SetInteractable(!IsEmpty());
  // Filling a cell drops its frame, so the selection has to be set again afterwards.
  Select(false);
}

void ShopItem::Init(const ShopItemInitData& data) {
  Init(data.id, data.unlockSprite, data.lockSprite, data.isLock, data.selectItemAction);
}

void ShopItem::Select(bool isSelect) {
  if (engine::GameObject* frame = _selectedBackImage.Get()) frame->SetActive(isSelect);
}

// The frame's own active flag is the record of the selection; a cell without a frame is never
// selected.
bool ShopItem::IsSelected() const {
  const engine::GameObject* frame = _selectedBackImage.Get();
  return frame && frame->ActiveSelf();
}

void ShopItem::Unlock() {
  _showsLocked = false;
  if (engine::Image* icon = _iconImage.Get()) {
    icon->SetSprite(_unlockSprite);
    icon->SetColor(_defaultColor);
  }
  if (engine::GameObject* badge = _lockBadge.Get()) badge->SetActive(false);
}

}  // namespace hc::ui
