/*
 * Drives the main menu: its mode buttons, nickname field, sticker timer, upgrades and sign-in. The
 * screen does little itself and passes presses on to the callbacks from InitAction; a missing
 * callback marks a mode as not available yet, which shows its "coming" badge and turns a press
 * into a toast. Awake wires the buttons before callbacks exist, so InitAction refreshes the doors
 * again. InitAction must also come before InitUpgrade, which takes its money listener from the
 * same callbacks. OnDestroy takes back the listeners that were registered.
 */
#include "game/ui/menu/ScreenMenu.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/profile/DataManager.h"
#include "game/services/GameServiceManager.h"
#include "game/services/RateUsManager.h"
#include "game/ui/menu/CountdownText.h"
#include "game/ui/menu/MenuText.h"
#include "game/ui/screens/ToastMessage.h"

namespace hc::ui {
namespace {

void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void ScreenMenu::Awake() {
  const std::pair<engine::Handle<engine::Button>*, void (ScreenMenu::*)()> doors[] = {
      {&_playButton, &ScreenMenu::PlayGame},
      {&_shopToolButton, &ScreenMenu::OpenShopTool},
      {&_openBookButton, &ScreenMenu::OpenBook},
      {&_openCreateCookieModeButton, &ScreenMenu::OnOpenCreateCookieMode},
      {&_openBattleModeButton, &ScreenMenu::OnOpenBattleMode},
      {&_openMiniGamesButton, &ScreenMenu::OnOpenMiniGames},
      {&_openStickerModeButton, &ScreenMenu::OnOpenStickerMode}};
  // The table is gone once Awake returns, so each listener keeps its own copy of the method
  // pointer.
  for (const auto& [button, handler] : doors)
    if (engine::Button* b = button->Get()) b->onClick.AddListener([this, h = handler] { (this->*h)(); });
  // Both buttons lead to the same action: sign in, or open the leaderboard when already signed in.
  for (engine::Button* b : {_singInServiceButton.Get(), _ratingButton.Get()})
    if (b) b->onClick.AddListener([this] { SingInService(); });
  if (engine::InputField* field = _nicknameInputField.Get()) {
    field->SetCharacterLimit(kNickNameLength);
    // Runs on each change of the text; SetNickName writes back without notifying, so it doesn't
    // trigger itself.
    field->onValueChanged.AddListener([this](const std::string& typed) { SetNickName(typed); });
    field->onEndEdit.AddListener([this](const std::string& typed) {
      // A name left empty is no name: the one before the edit comes back.
      if (typed.empty())
        SetNickName(_nameBeforeEdit);
      else
        _nameBeforeEdit = typed;
    });
  }
  _ratingViewer.Init();
  // No callbacks are set yet at this point, so the badges show until InitAction brings them.
  RefreshDoors();
}

void ScreenMenu::Update() {
  _ratingViewer.UpdateRating();
  _ticketsViewer.UpdateTickets();
}

void ScreenMenu::OnDestroy() {
  _ratingViewer.OnDestroy();
  _ticketsViewer.OnDestroy();
  // Mirrors InitUpgrade: the same two buttons are handed back with false, and only if they were
  // registered. Left registered, the owner would go on calling buttons of a destroyed screen.
  if (_upgradeListening && _callbacks.onChangeMoneyListenerAction)
    for (UpgradeButton* b : {_changeErrorUpgradeButton.Get(), _moneyUpgradeButton.Get()})
      if (b) _callbacks.onChangeMoneyListenerAction(b, false);
  _upgradeListening = false;
  if (_stickerListening && _callbacks.onChangeStickerModeListenerAction)
    _callbacks.onChangeStickerModeListenerAction(*this, false);
  _stickerListening = false;
}

void ScreenMenu::OnShow() {
  if (!_callbacks.onGetCountCompleteLevelFunc) return;
  auto& rateUs = services::RateUsManager::Instance();
  // The count of completed levels is reset only when the rating manager answers true; otherwise it
  // stays for the next time the menu is shown.
  if (rateUs.ShowAfterCompletedLevels(_callbacks.onGetCountCompleteLevelFunc()) &&
      _callbacks.onResetCountCompleteLevelAction)
    _callbacks.onResetCountCompleteLevelAction();
}

void ScreenMenu::Init(int idLevel, bool isCanStickerMode, bool isAllStickerUnlock,
                      const std::string& nickName, std::shared_ptr<engine::Sprite> icon) {
  if (engine::Text* level = _levelText.Get()) level->SetText(MenuText::Format(_levelKey, idLevel));
  // Says in the log which level the profile stands at, for support and for the browser test.
  engine::Log::Info("Menu: level " + std::to_string(idLevel));
  UpdateNickName(nickName);
  // Empty text also hides the timer's background until OnTimerUpdate brings a time.
  SetTimerText("");
  OnCanPlayModeSticker(isCanStickerMode, std::move(icon));
  // Comes last and switches the sticker button off altogether, whatever state the line before gave
  // it.
  if (isAllStickerUnlock) OnUnlockingAllStickers();
}

void ScreenMenu::InitAction(Callbacks callbacks) {
  _callbacks = std::move(callbacks);
  _ticketsViewer.Init(_callbacks.onOpenTicketMessageAction);
  // The flag keeps a second InitAction from registering the screen twice.
  if (_callbacks.onChangeStickerModeListenerAction && !_stickerListening) {
    _callbacks.onChangeStickerModeListenerAction(*this, true);
    _stickerListening = true;
  }
  // Without someone to take the name, the field can't be edited.
  if (engine::InputField* field = _nicknameInputField.Get())
    field->SetInteractable(static_cast<bool>(_callbacks.onSetNickNameAction));
  // Door badges and the sticker button depend on which callbacks are set, so they are worked out
  // again after the change.
  RefreshDoors();
  CheckSingIn();
}

void ScreenMenu::InitActionUpgrade(UpgradeButton::Callbacks callbacks) {
  for (UpgradeButton* b : {_changeErrorUpgradeButton.Get(), _moneyUpgradeButton.Get()})
    if (b) b->InitUpgradeActions(callbacks);
}

// Registers the two buttons for money changes once, then sets each to its upgrade type. If the
// listener callback isn't set yet, the flag stays false and a later call can still register them.
void ScreenMenu::InitUpgrade() {
  if (_callbacks.onChangeMoneyListenerAction && !_upgradeListening) {
    for (UpgradeButton* b : {_changeErrorUpgradeButton.Get(), _moneyUpgradeButton.Get()})
      if (b) _callbacks.onChangeMoneyListenerAction(b, true);
    _upgradeListening = true;
  }
  if (UpgradeButton* b = _changeErrorUpgradeButton.Get()) b->Init(profile::TypeUpgradeEnum::ChanceError);
  if (UpgradeButton* b = _moneyUpgradeButton.Get()) b->Init(profile::TypeUpgradeEnum::Money);
}

void ScreenMenu::OnCanPlayModeSticker(bool isCanPlay, std::shared_ptr<engine::Sprite> icon) {
  // Being allowed to play isn't enough: without a picture the mode counts as waiting and shows the
  // waiting sprite. This is settled before the icon is moved away below.
  _stickerPlayable = isCanPlay && icon;

  if (engine::Image* image = _stickerModeImage.Get())
    image->SetSprite(_stickerPlayable ? std::move(icon) : _stickerWaitGameSprite);
  RefreshStickerDoor();
}

void ScreenMenu::RefreshStickerDoor() {
  // A mode not in the game yet still says so when pressed; a waiting one takes no presses.
  if (engine::Button* b = _openStickerModeButton.Get())
    b->SetInteractable(_stickerPlayable || !_callbacks.onOpenStickerModeAction);
}

void ScreenMenu::OnTimerUpdate(std::chrono::seconds timeSpan) {
  SetTimerText(CountdownText::Format(timeSpan));
}

void ScreenMenu::SetTimerText(const std::string& text) {
  if (engine::Text* timer = _timerStickerWaitText.Get()) timer->SetText(text);
  SetShown(_timerStickerWaitBack.Get(), !text.empty());
}

void ScreenMenu::OnUnlockingAllStickers() {
  // Nothing in this class switches the button on again.
  if (engine::Button* b = _openStickerModeButton.Get()) b->GetGameObject().SetActive(false);
}

// Shared by the mode buttons; the click sounds whether or not the mode can be opened. PlayGame
// doesn't use it, so a missing play action stays silent instead of showing the toast.
void ScreenMenu::Door(const std::function<void()>& action) {
  PlayClip(_buttonClickAudioClip);
  if (action)
    action();
  else
    ToastMessage::ShowCustom(MenuText::Get(_keyComingSoon));
}

void ScreenMenu::PlayGame() {
  PlayClip(_buttonClickAudioClip);
  if (_callbacks.onStartPlayAction) _callbacks.onStartPlayAction();
}
void ScreenMenu::OpenShopTool() {
  Door(_callbacks.onOpenShopAction);
}
void ScreenMenu::OpenBook() {
  Door(_callbacks.onOpenBookStickersAction);
}
void ScreenMenu::OnOpenCreateCookieMode() {
  Door(_callbacks.onOpenCreateCookieModeAction);
}
void ScreenMenu::OnOpenBattleMode() {
  Door(_callbacks.onOpenBattleModeAction);
}
void ScreenMenu::OnOpenMiniGames() {
  Door(_callbacks.onOpenMiniGamesAction);
}
void ScreenMenu::OnOpenStickerMode() {
  Door(_callbacks.onOpenStickerModeAction);
}

// Tells whether a press on this button has a callback behind it. It doesn't look at the sticker
// wait, so a waiting sticker mode still counts as open, and a button not listed here gives false.
bool ScreenMenu::IsDoorOpen(const engine::Handle<engine::Button>& door) const {
  if (door == _shopToolButton) return static_cast<bool>(_callbacks.onOpenShopAction);
  if (door == _openBookButton) return static_cast<bool>(_callbacks.onOpenBookStickersAction);
  if (door == _openCreateCookieModeButton) return static_cast<bool>(_callbacks.onOpenCreateCookieModeAction);
  if (door == _openBattleModeButton) return static_cast<bool>(_callbacks.onOpenBattleModeAction);
  if (door == _openStickerModeButton) return static_cast<bool>(_callbacks.onOpenStickerModeAction);
  if (door == _openMiniGamesButton) return static_cast<bool>(_callbacks.onOpenMiniGamesAction);
  return door == _playButton && static_cast<bool>(_callbacks.onStartPlayAction);
}

void ScreenMenu::RefreshDoors() {
  RefreshStickerDoor();
  SetShown(_openBookComing.Get(), !_callbacks.onOpenBookStickersAction);
  SetShown(_openCreateCookieModeComing.Get(), !_callbacks.onOpenCreateCookieModeAction);
  SetShown(_openBattleModeComing.Get(), !_callbacks.onOpenBattleModeAction);
  SetShown(_openStickerModeComing.Get(), !_callbacks.onOpenStickerModeAction);
  SetShown(_openMiniGamesComing.Get(), !_callbacks.onOpenMiniGamesAction);
}

void ScreenMenu::SetNickName(const std::string& nickName) {
  if (!_callbacks.onSetNickNameAction) return;
  // The callback returns the name to show, which may differ from what was typed. The field is
  // rewritten only on a difference, so ordinary typing isn't disturbed.
  const std::string shown = _callbacks.onSetNickNameAction(nickName);
  if (engine::InputField* field = _nicknameInputField.Get())
    if (field->GetText() != shown) field->SetTextWithoutNotify(shown);
}

void ScreenMenu::UpdateNickName(const std::string& nickName) {
  if (engine::InputField* field = _nicknameInputField.Get()) field->SetTextWithoutNotify(nickName);
  // Also becomes the name that returns when an edit ends empty.
  _nameBeforeEdit = nickName;
}

bool ScreenMenu::IsSignedIn() const {
  // The manager is asked for its state only once it is awake; until then the player counts as
  // signed out.
  return services::GameServiceManager::IsAwake() &&
         services::GameServiceManager::Instance().IsAuthenticated();
}

void ScreenMenu::SingInService() {
  PlayClip(_buttonClickAudioClip);
  if (IsSignedIn()) {
    services::GameServiceManager::Instance().ShowLeaderboardUI();
    return;
  }
  // Sign-in may answer after the menu is gone, so the callback goes through a handle and does
  // nothing then.
  engine::Handle<ScreenMenu> self(this);
  // The result is ignored because CheckSingIn reads the sign-in state afresh, so success and
  // failure take the same path.
  auto done = [self](bool) {
    if (ScreenMenu* live = self.Get()) live->CheckSingIn();
  };
  if (_callbacks.onSignInAction)
    _callbacks.onSignInAction(done);
  else
    services::GameServiceManager::Instance().Authenticate(false, done);
}

// Brings the caption in line with the sign-in state and asks the owner to refresh the nickname. It
// runs from InitAction as well as after a sign-in attempt, so onUpdateNickName has to be ready to
// be called during setup.
void ScreenMenu::CheckSingIn() {
  if (engine::Text* caption = _titleButtonConnect.Get())
    caption->SetText(MenuText::Get(IsSignedIn() ? keyGPG : keyConnect));
  if (_callbacks.onUpdateNickName) _callbacks.onUpdateNickName();
}

ScreenButtons ScreenMenu::Buttons() const {
  // Names map to the buttons, with null for those not set. The upgrade entries reach into the
  // upgrade button for its buy and video buttons, so that outer handle is checked first.
  return {
      {"playButton", _playButton.Get()},
      {"shopToolButton", _shopToolButton.Get()},
      {"openBookButton", _openBookButton.Get()},
      {"openCreateCookieModeButton", _openCreateCookieModeButton.Get()},
      {"openBattleModeButton", _openBattleModeButton.Get()},
      {"openMiniGamesButton", _openMiniGamesButton.Get()},
      {"openStickerModeButton", _openStickerModeButton.Get()},
      {"ratingButton", _ratingButton.Get()},
      {"singInServiceButton", _singInServiceButton.Get()},
      {"ticketsButton", _ticketsViewer._openTicketMessageButton.Get()},
      {"changeErrorUpgradeButton",
       _changeErrorUpgradeButton ? _changeErrorUpgradeButton->_buyButton.Get() : nullptr},
      {"moneyUpgradeButton", _moneyUpgradeButton ? _moneyUpgradeButton->_buyButton.Get() : nullptr},
      {"changeErrorUpgradeAdsButton",
       _changeErrorUpgradeButton ? _changeErrorUpgradeButton->_buyAdsButton.Get() : nullptr},
      {"moneyUpgradeAdsButton", _moneyUpgradeButton ? _moneyUpgradeButton->_buyAdsButton.Get() : nullptr}};
}

}  // namespace hc::ui
