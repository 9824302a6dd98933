/*
 * Runs a holiday mode's menu as a thin view: each press goes out through the callbacks given to
 * `InitAction`, and the screen itself decides only the sign-in button and the review prompt.
 * `Awake` hooks the buttons up, then the mode calls `Init`, `InitAction`, `InitActionUpgrade` and
 * `InitUpgrade`. `InitAction` must come before `InitUpgrade`, which registers the upgrade buttons
 * as money listeners through one of those callbacks; `OnDestroy` takes them off again.
 */
#include "game/modes/seasonal/ScreenMenuSeasonal.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/services/GameServiceManager.h"
#include "game/services/RateUsManager.h"
#include "game/ui/menu/MenuText.h"

namespace hc::modes::seasonal {
namespace {

// `IsAwake` is asked first, so a missing games service reads as signed out and `Instance` is not
// reached.
bool IsSignedIn() {
  return services::GameServiceManager::IsAwake() &&
         services::GameServiceManager::Instance().IsAuthenticated();
}

}  // namespace

void ScreenMenuSeasonal::Awake() {
  // Pairs each button with a pointer to its callback member, not with the callback itself: the
  // member is read at the press, so `InitAction` may fill or replace the callbacks after `Awake`.
  // Two buttons share `onOpenFifthAction`, since a mode sets just one of them.
  const std::pair<engine::Handle<engine::Button>*, std::function<void()> Callbacks::*> doors[] = {
      {&_playButton, &Callbacks::onPlayAction},
      {&_shopToolButton, &Callbacks::onOpenShopAction},
      {&_openMainModeButton, &Callbacks::onOpenMainModeAction},
      {&_openCreateCookieModeButton, &Callbacks::onOpenFifthAction},
      {&_openHalloweenModeButton, &Callbacks::onOpenFifthAction}};
  for (const auto& door : doors) {
    const auto field = door.second;
    if (engine::Button* b = door.first->Get())
      b->onClick.AddListener([this, field] { Press(_callbacks.*field); });
  }
  if (engine::Button* b = _singInServiceButton.Get()) b->onClick.AddListener([this] { SingInService(); });
}

void ScreenMenuSeasonal::Press(const std::function<void()>& action) {
  PlayClip(_buttonClickAudioClip);
  if (action) action();
}

void ScreenMenuSeasonal::OnShow() {
  // Without a source for the count there is nothing to judge the review prompt by. The count is
  // reset only when `ShowAfterCompletedLevels` returns true; otherwise it goes on growing until a
  // later opening of the menu.
  if (!_callbacks.onGetCountCompleteLevelFunc) return;
  if (services::RateUsManager::Instance().ShowAfterCompletedLevels(
          _callbacks.onGetCountCompleteLevelFunc()) &&
      _callbacks.onResetCountCompleteLevelAction)
    _callbacks.onResetCountCompleteLevelAction();
}

void ScreenMenuSeasonal::OnDestroy() {
  // Undoes `InitUpgrade`, and only if it did register: the listener list holds plain pointers to
  // the buttons, which must not stay there after the menu is gone.
  if (_upgradeListening && _callbacks.onChangeMoneyListenerAction)
    for (ui::UpgradeButton* b : {_changeErrorUpgradeButton.Get(), _moneyUpgradeButton.Get()})
      if (b) _callbacks.onChangeMoneyListenerAction(b, false);
  _upgradeListening = false;
}

void ScreenMenuSeasonal::Init(int idLevel) {
  if (engine::Text* level = _levelText.Get()) level->SetText(ui::MenuText::Format(_levelKey, idLevel));
}

void ScreenMenuSeasonal::InitAction(Callbacks callbacks) {
  _callbacks = std::move(callbacks);
  CheckSingIn();
}

void ScreenMenuSeasonal::InitActionUpgrade(ui::UpgradeButton::Callbacks callbacks) {
  for (ui::UpgradeButton* b : {_changeErrorUpgradeButton.Get(), _moneyUpgradeButton.Get()})
    if (b) b->InitUpgradeActions(callbacks);
}

void ScreenMenuSeasonal::InitUpgrade() {
  // The flag keeps a second call from registering the buttons twice. It stays false when no
  // callback is set, so a later call can still register them.
  if (_callbacks.onChangeMoneyListenerAction && !_upgradeListening) {
    for (ui::UpgradeButton* b : {_changeErrorUpgradeButton.Get(), _moneyUpgradeButton.Get()})
      if (b) _callbacks.onChangeMoneyListenerAction(b, true);
    _upgradeListening = true;
  }
  if (ui::UpgradeButton* b = _changeErrorUpgradeButton.Get()) b->Init(profile::TypeUpgradeEnum::ChanceError);
  if (ui::UpgradeButton* b = _moneyUpgradeButton.Get()) b->Init(profile::TypeUpgradeEnum::Money);
}

void ScreenMenuSeasonal::SingInService() {
  PlayClip(_buttonClickAudioClip);
  if (IsSignedIn()) {
    core::GameManager::Instance().ShowAchievements();
    return;
  }
  // The answer may come after the menu has been destroyed, so the callback holds a handle and
  // drops the answer when the handle is empty.
  engine::Handle<ScreenMenuSeasonal> self(this);
  core::GameManager::Instance().SingInService(
      [self](bool) {
        if (ScreenMenuSeasonal* live = self.Get()) live->CheckSingIn();
      },
      false);
}

void ScreenMenuSeasonal::CheckSingIn() {
  if (engine::Text* caption = _titleButtonConnect.Get())
    caption->SetText(ui::MenuText::Get(IsSignedIn() ? keyGPG : keyConnect));
}

// The upgrade entries give the buy button inside each widget. The widget's handle is tested first
// because it is dereferenced; an unset button keeps its name in the list with a null pointer.
ui::ScreenButtons ScreenMenuSeasonal::Buttons() const {
  return {{"playButton", _playButton.Get()},
          {"shopToolButton", _shopToolButton.Get()},
          {"openMainModeButton", _openMainModeButton.Get()},
          {"openCreateCookieModeButton", _openCreateCookieModeButton.Get()},
          {"openHalloweenModeButton", _openHalloweenModeButton.Get()},
          {"singInServiceButton", _singInServiceButton.Get()},
          {"changeErrorUpgradeButton",
           _changeErrorUpgradeButton ? _changeErrorUpgradeButton->_buyButton.Get() : nullptr},
          {"moneyUpgradeButton", _moneyUpgradeButton ? _moneyUpgradeButton->_buyButton.Get() : nullptr}};
}

}  // namespace hc::modes::seasonal
