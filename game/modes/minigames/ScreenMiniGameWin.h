#pragma once
// A mini-game's win screen: the money won, and an outfit on offer for a rewarded video while any
// is still locked. Showing it counts the win (the next mini-game is chosen, the counter to it
// starts again); the money is paid once, when the player goes on, and going on leads back to the
// menu, whether or not the mini-game gave anything to do first.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/profile/TypeMiniGameEnum.h"
#include "game/profile/TypeSkinEnum.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Texture;
}  // namespace hc::engine

namespace hc::modes::minigames {

class ScreenMiniGameWin : public ui::GUIScreen {
 public:
  struct Settings {
    int reward = 0;
    profile::TypeSkinEnum unlockTypeSkin = profile::TypeSkinEnum::Skin1;
    bool showSkin = false;
    profile::TypeMiniGameEnum typeMiniGame = profile::TypeMiniGameEnum::TugWar;
    std::string skinNameKey{};
    // Before the way back to the menu.
    std::function<void()> onNextLevelAction{};
    // Gives the player the outfit on offer (owned and worn).
    std::function<void(profile::TypeSkinEnum)> onUnlockSkinAction{};
    // A picture of the outfit on offer; may give nothing.
    std::function<std::shared_ptr<engine::Texture>()> onTakePictureFunc{};
  };
  static constexpr const char* kKeyTitleWin = "title_win";
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kOfferHoldSeconds = 1.75f;

  // Configured.
  engine::Handle<engine::Text> _addMoneyText;
  engine::Handle<engine::Text> _titleText;
  engine::Handle<engine::Button> _nextLevelButton;
  engine::Handle<engine::Button> _unlockButton;
  engine::Handle<engine::GameObject> _skinTransform;
  engine::Handle<engine::GameObject> _noSkinTransform;
  engine::Handle<engine::CanvasGroup> _buttonCanvasGroup;
  engine::Handle<engine::CanvasGroup> _unlockCanvasGroup;
  engine::Handle<engine::Image> _skinPicture;
  engine::Handle<engine::Text> _skinNameText;
  // Shown in place of the unlock button once the outfit is the player's.
  engine::Handle<engine::GameObject> _unlockedMark;
  std::string _buttonClickAudioClip;
  std::string _showAudioClip;

  void Awake() override;
  void Init(Settings settings);
  void OnShow() override;
  void BackButton() override { NextLevel(); }
  ui::ScreenButtons Buttons() const override;

  // Pays the reward once, then leaves for the menu.
  void NextLevel();
  // Plays a rewarded video for the outfit on offer.
  void Unlock();
  // The video ran to its end: the outfit is the player's.
  void UnlockSkin();

  bool IsPaid() const { return _paid; }
  bool CanUnlockSkin() const { return _canUnlockSkin; }
  bool IsSkinUnlocked() const { return _skinUnlocked; }
  int RewardShown() const { return _settings.reward; }

 private:
  engine::Routine Appear();
  void SetGroup(engine::CanvasGroup* group, float alpha);

  Settings _settings;
  bool _canUnlockSkin = false;
  bool _skinUnlocked = false;
  bool _paid = false;
};

}  // namespace hc::modes::minigames
