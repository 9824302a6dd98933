#pragma once
// The main mode's menu: the level to play, the play button, the doors to the shop, the sticker
// book and the other modes, the player's nickname, the rating and ticket counters, the two
// upgrades and the games service (leaderboard and sign-in).
//
// A door whose action the owner does not give leads to something not in the game yet: it shows a
// "soon" badge and, pressed, only says so.
//
// The nickname takes whatever the player types (any script, through the platform's text input and
// its IME) up to kNickNameLength characters; the owner stores it and says what to show.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/counters/RatingViewer.h"
#include "game/ui/counters/TicketsViewer.h"
#include "game/ui/menu/UpgradeButton.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Button;
class GameObject;
class Image;
class InputField;
class Sprite;
class Text;
}  // namespace hc::engine

namespace hc::profile {
class IMoneyListener;
}

namespace hc::ui {

class ScreenMenu : public GUIScreen {
 public:
  static constexpr int kNickNameLength = 16;

  struct Callbacks {
    std::function<void()> onStartPlayAction = nullptr;
    std::function<void()> onOpenShopAction = nullptr;
    std::function<void()> onOpenBookStickersAction = nullptr;
    std::function<void()> onOpenCreateCookieModeAction = nullptr;
    std::function<void()> onOpenBattleModeAction = nullptr;
    std::function<void()> onOpenStickerModeAction = nullptr;
    std::function<void()> onOpenMiniGamesAction = nullptr;
    // Refreshes the nickname (after a sign-in attempt).
    std::function<void()> onUpdateNickName = nullptr;
    std::function<void(profile::IMoneyListener*, bool isAdd)> onChangeMoneyListenerAction = nullptr;
    // Registers the menu with the sticker timer.
    std::function<void(ScreenMenu&, bool isAdd)> onChangeStickerModeListenerAction = nullptr;
    // Takes the typed name and gives the one to show; without it the field is read-only.
    std::function<std::string(const std::string&)> onSetNickNameAction = nullptr;
    // The ticket counter's message when tickets are short (missing tickets).
    std::function<void(int)> onOpenTicketMessageAction = nullptr;
    // Starts a sign-in with the games service and reports its outcome; without it the menu asks
    // the service itself.
    std::function<void(std::function<void(bool)>)> onSignInAction = nullptr;
    // The levels completed since the last review prompt, and its reset (the rate-us check).
    std::function<int()> onGetCountCompleteLevelFunc = nullptr;
    std::function<void()> onResetCountCompleteLevelAction = nullptr;
  };

  // Configured by the screen's builder.
  engine::Handle<engine::Button> _playButton;
  engine::Handle<engine::Button> _shopToolButton;
  engine::Handle<engine::Button> _openBookButton;
  engine::Handle<engine::Button> _openCreateCookieModeButton;
  engine::Handle<engine::Button> _openBattleModeButton;
  engine::Handle<engine::Button> _openMiniGamesButton;
  engine::Handle<engine::Button> _openStickerModeButton;
  // The "soon" badges of the doors that may lead nowhere yet.
  engine::Handle<engine::GameObject> _openBookComing;
  engine::Handle<engine::GameObject> _openCreateCookieModeComing;
  engine::Handle<engine::GameObject> _openBattleModeComing;
  engine::Handle<engine::GameObject> _openMiniGamesComing;
  engine::Handle<engine::GameObject> _openStickerModeComing;
  engine::Handle<engine::Image> _stickerModeImage;
  std::shared_ptr<engine::Sprite> _stickerWaitGameSprite;
  engine::Handle<engine::Text> _timerStickerWaitText;
  // Shown while the countdown has something to say.
  engine::Handle<engine::GameObject> _timerStickerWaitBack;
  engine::Handle<engine::Text> _levelText;
  std::string _levelKey = "level_n";
  engine::Handle<UpgradeButton> _changeErrorUpgradeButton;
  engine::Handle<UpgradeButton> _moneyUpgradeButton;
  RatingViewer _ratingViewer;
  TicketsViewer _ticketsViewer;
  engine::Handle<engine::InputField> _nicknameInputField;
  engine::Handle<engine::Button> _ratingButton;
  engine::Handle<engine::Button> _singInServiceButton;
  engine::Handle<engine::Text> _titleButtonConnect;
  std::string keyConnect = "SingIn";
  std::string keyGPG = "GPG";
  std::string _keyComingSoon = "menu_coming_soon";
  std::string _buttonClickAudioClip;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnShow() override;
  // The menu stays put on the back key.
  void BackButton() override {}
  ScreenButtons Buttons() const override;

  void Init(int idLevel, bool isCanStickerMode, bool isAllStickerUnlock, const std::string& nickName,
            std::shared_ptr<engine::Sprite> icon);
  void InitAction(Callbacks callbacks);
  void InitActionUpgrade(UpgradeButton::Callbacks callbacks);
  void InitUpgrade();

  // The sticker timer's news.
  void OnCanPlayModeSticker(bool isCanPlay, std::shared_ptr<engine::Sprite> icon);
  void OnTimerUpdate(std::chrono::seconds timeSpan);
  void OnUnlockingAllStickers();

  void PlayGame();
  void OpenShopTool();
  void OpenBook();
  void OnOpenCreateCookieMode();
  void OnOpenBattleMode();
  void OnOpenMiniGames();
  void OnOpenStickerMode();
  void SetNickName(const std::string& nickName);
  void UpdateNickName(const std::string& nickName);
  void SingInService();
  void CheckSingIn();

  // Whether the door leads somewhere (its action was given).
  bool IsDoorOpen(const engine::Handle<engine::Button>& door) const;

 private:
  void Door(const std::function<void()>& action);
  void RefreshDoors();
  void RefreshStickerDoor();
  void SetTimerText(const std::string& text);
  bool IsSignedIn() const;

  Callbacks _callbacks;
  bool _stickerListening = false;
  bool _stickerPlayable = false;
  bool _upgradeListening = false;
  // The name before this edit began, put back when the player leaves the field empty.
  std::string _nameBeforeEdit;
};

}  // namespace hc::ui
