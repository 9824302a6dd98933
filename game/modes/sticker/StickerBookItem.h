#pragma once
// One sticker in the book: its picture in full colour when owned, in the lock colour otherwise.
#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace hc::engine {
class Image;
class Sprite;
}  // namespace hc::engine

namespace hc::modes::sticker {

class StickerBookItem : public engine::Component {
 public:
  engine::Handle<engine::Image> _iconImage;
  engine::Handle<engine::Image> _lockImage;  // optional padlock over a locked sticker
  glm::vec4 _defaultColor{1.0f};
  glm::vec4 _lockColor{0.28f, 0.22f, 0.20f, 0.55f};

  void Init(int id, std::shared_ptr<engine::Sprite> iconSprite, bool isUnlock);
  int Id() const { return _id; }
  bool IsLock() const { return _isLock; }

 private:
  int _id = -1;
  bool _isLock = true;
  std::shared_ptr<engine::Sprite> _icon;
};

}  // namespace hc::modes::sticker
