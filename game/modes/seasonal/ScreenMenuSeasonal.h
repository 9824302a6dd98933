#pragma once
// A holiday mode's menu: the level to play, play, the shop, the way back to the main mode, the
// fifth door (the cookie creator from Halloween, Halloween from Christmas), the games service and
// the two upgrades. The back key stays on the menu.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/menu/UpgradeButton.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Button;
class Text;
}  // namespace hc::engine

namespace hc::profile {
class IMoneyListener;
}

namespace hc::modes::seasonal {

class ScreenMenuSeasonal : public ui::GUIScreen {
 public:
  struct Callbacks {
    std::function<void()> onPlayAction = nullptr;
    std::function<void()> onOpenShopAction = nullptr;
    std::function<void(profile::IMoneyListener*, bool isAdd)> onChangeMoneyListenerAction = nullptr;
    std::function<void()> onOpenMainModeAction = nullptr;
    // The creator mode (Halloween) or the Halloween mode (Christmas).
    std::function<void()> onOpenFifthAction = nullptr;
    // The levels completed since the last review prompt, and its reset.
    std::function<int()> onGetCountCompleteLevelFunc = nullptr;
    std::function<void()> onResetCountCompleteLevelAction = nullptr;
  };

  // Configured by the screen's builder.
  engine::Handle<engine::Text> _levelText;
  std::string _levelKey = "level_n";
  engine::Handle<engine::Button> _playButton;
  engine::Handle<engine::Button> _shopToolButton;
  engine::Handle<engine::Button> _openMainModeButton;
  // One of the two is set, as the mode's fifth door.
  engine::Handle<engine::Button> _openCreateCookieModeButton;
  engine::Handle<engine::Button> _openHalloweenModeButton;
  engine::Handle<engine::Button> _singInServiceButton;
  engine::Handle<engine::Text> _titleButtonConnect;
  engine::Handle<ui::UpgradeButton> _changeErrorUpgradeButton;
  engine::Handle<ui::UpgradeButton> _moneyUpgradeButton;
  std::string keyConnect = "SingIn";
  std::string keyGPG = "GPG";
  std::string _buttonClickAudioClip;

  void Awake() override;
  void OnShow() override;
  void OnDestroy() override;
  void BackButton() override {}
  ui::ScreenButtons Buttons() const override;

  void Init(int idLevel);
  void InitAction(Callbacks callbacks);
  void InitActionUpgrade(ui::UpgradeButton::Callbacks callbacks);
  void InitUpgrade();
  void SingInService();
  void CheckSingIn();

 private:
  void Press(const std::function<void()>& action);
  Callbacks _callbacks;
  bool _upgradeListening = false;
};

class ScreenMenuHalloweenMode : public ScreenMenuSeasonal {};
class ScreenMenuChristmasMode : public ScreenMenuSeasonal {};

}  // namespace hc::modes::seasonal
