/*
 * Fills one book cell. Init may run again on the same cell, because tint and padlock are set both
 * ways, but a null sprite leaves the image unchanged.
 */
#include "game/modes/sticker/StickerBookItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace hc::modes::sticker {

void StickerBookItem::Init(int id, std::shared_ptr<engine::Sprite> iconSprite, bool isUnlock) {
  _id = id;
  _isLock = !isUnlock;
  _icon = std::move(iconSprite);
  if (_iconImage) {
    if (_icon) _iconImage->SetSprite(_icon);
    _iconImage->SetColor(_isLock ? _lockColor : _defaultColor);
  }
  if (_lockImage) _lockImage->GetGameObject().SetActive(_isLock);
}

}  // namespace hc::modes::sticker
