#pragma once
// One cell of the creator menu: a saved design (its icon, play on tap, a delete button), the
// create cell, or a blank one.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/profile/CreateCookieData.h"

namespace hc::engine {
class Button;
class GameObject;
class Image;
class Sprite;
}  // namespace hc::engine

namespace hc::modes::creator {

class SelectCookieButton : public engine::Component {
 public:
  engine::Handle<engine::Button> _selectButton;
  engine::Handle<engine::Image> _iconCookieImage;
  engine::Handle<engine::GameObject> _iconCreateCookieImage;
  engine::Handle<engine::Button> _deleteButton;
  std::string _buttonClickAudioClip;

  using DesignAction = std::function<void(const profile::CreateCookieData&)>;
  void Init(const profile::CreateCookieData& design, DesignAction onDelete, DesignAction onStart);
  void Init(std::function<void()> onCreateCookie);
  void InitEmpty();
  // The icon the Base64 text holds; a blank picture (logged) for an unreadable one.
  static std::shared_ptr<engine::Sprite> GenerateSprite(std::string_view text);

  const profile::CreateCookieData* Design() const { return _hasDesign ? &_createCookieData : nullptr; }

 private:
  void Clear();
  profile::CreateCookieData _createCookieData;
  bool _hasDesign = false;
  std::shared_ptr<engine::Sprite> _sprite;
};

}  // namespace hc::modes::creator
