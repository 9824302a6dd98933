#pragma once
// After a design is saved: its icon, then carve it now or go back to the creator menu.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "game/modes/creator/screens/FadeInGroups.h"
#include "game/profile/CreateCookieData.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Button;
class Image;
class Sprite;
}  // namespace hc::engine

namespace hc::modes::creator {

class ScreenCompleteCreateCookie : public ui::GUIScreen {
 public:
  engine::Handle<engine::Button> _playButton;
  engine::Handle<engine::Button> _menuButton;
  engine::Handle<engine::Image> _iconImage;
  // Title, second title, play, menu: in the order they appear.
  std::vector<FadeInGroup> _groups;
  std::string _buttonClickAudioClip;

  void Awake() override;
  void InitAction(std::function<void(const profile::CreateCookieData&)> onPlay, std::function<void()> onMenu);
  void Init(const profile::CreateCookieData& design);
  void OnShow() override;
  void BackButton() override { Menu(); }
  ui::ScreenButtons Buttons() const override {
    return {{"playButton", _playButton.Get()}, {"menuButton", _menuButton.Get()}};
  }

 private:
  void Play();
  void Menu();
  profile::CreateCookieData _design;
  std::function<void(const profile::CreateCookieData&)> _onPlay;
  std::function<void()> _onMenu;
  std::shared_ptr<engine::Sprite> _icon;
  bool _done = false;
};

}  // namespace hc::modes::creator
