#pragma once
// The won sticker, then the way back to the menu (the menu button fades in after a moment, so a
// tap meant for the cookie does not leave at once). Menu and the back key leave once.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/modes/sticker/StickerScreens.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Button;
class CanvasGroup;
class Image;
class Sprite;
}  // namespace hc::engine

namespace hc::modes::sticker {

class ScreenWinStickerMode : public ui::GUIScreen {
 public:
  engine::Handle<engine::Image> _iconImage;
  engine::Handle<engine::Button> _menuButton;
  engine::Handle<engine::CanvasGroup> _menuCanvasGroup;
  std::string _showAudioClip;
  std::string _buttonClickAudioClip;

  void Awake() override;
  void Init(const std::string& icon, std::function<void()> onMenu);
  void OnShow() override;
  void BackButton() override { Menu(); }
  ui::ScreenButtons Buttons() const override { return {{"menuButton", _menuButton.Get()}}; }

 private:
  void Menu();
  OnceAction _onMenu;
  std::shared_ptr<engine::Sprite> _icon;
};

}  // namespace hc::modes::sticker
