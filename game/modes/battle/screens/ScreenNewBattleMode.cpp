/*
 * Offers the next battle for a ticket or a video, and the way back to the menu. Init reads the
 * ticket count and picks which of the two restart buttons is visible. Both ways end in LoadBattle,
 * which uses up the battle's action, so an empty action also means that the choice has been made.
 * While a video is pending, the buttons' handlers return at once.
 */
#include "game/modes/battle/screens/ScreenNewBattleMode.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsService.h"
#include "game/profile/DataManager.h"

namespace hc::modes::battle {
namespace {

void SetShown(const engine::Handle<engine::Button>& button, bool shown) {
  if (engine::Button* b = button.Get()) b->GetGameObject().SetActive(shown);
}

}  // namespace

void ScreenNewBattleMode::Awake() {
  if (engine::Button* b = _restartButton.Get()) b->onClick.AddListener([this] { Restart(); });
  if (engine::Button* b = _restartAdsButton.Get()) b->onClick.AddListener([this] { RestartAds(); });
  if (engine::Button* b = _menuButton.Get()) b->onClick.AddListener([this] { OpenMainMode(); });
}

void ScreenNewBattleMode::Init(std::function<void()> onLoadBattleAction,
                               std::function<void()> onOpenMainModeAction) {
  OnLoadBattleAction = std::move(onLoadBattleAction);
  OnOpenMainModeAction = std::move(onOpenMainModeAction);
  const int tickets = profile::DataManager::Instance().Tickets();
  if (engine::Text* count = _countTicketsText.Get()) count->SetText(std::to_string(tickets));
  // With 0 tickets the video button shows, with 1 or more the ticket button.
  _isAdsRestart = tickets < 1;
  SetShown(_restartButton, !_isAdsRestart);
  SetShown(_restartAdsButton, _isAdsRestart);
}

void ScreenNewBattleMode::Restart() {
  if (!OnLoadBattleAction || _videoPending) return;
  PlayClip(_buttonClickAudioClip);
  // The count may have changed since Init, so the spending itself decides; if it fails, the screen
  // and its action stay as they were.
  if (!profile::DataManager::Instance().SpendTickets(1)) return;
  LoadBattle();
}

void ScreenNewBattleMode::RestartAds() {
  if (!OnLoadBattleAction || _videoPending) return;
  PlayClip(_buttonClickAudioClip);
  _videoPending = true;
  // The video's callbacks can arrive after the screen is destroyed, so they look it up through a
  // handle instead of keeping a bare pointer.
  engine::Handle<ScreenNewBattleMode> self(this);
  const auto again = [self] {
    if (ScreenNewBattleMode* live = self.Get()) live->_videoPending = false;
  };
  ads::AdsService::Instance().ShowRewardedVideo({.onAnyResult = nullptr,
                                                 .onSuccess =
                                                     [self] {
                                                       if (ScreenNewBattleMode* live = self.Get()) {
                                                         live->_videoPending = false;
                                                         live->LoadBattle();
                                                       }
                                                     },
                                                 .onFailed = again,
                                                 .onSkipped = again});
}

void ScreenNewBattleMode::LoadBattle() {
  // Emptied before it runs, so a second call finds nothing to start. The explicit nullptr is
  // needed because a moved-from std::function isn't guaranteed to be empty.
  auto load = std::move(OnLoadBattleAction);
  OnLoadBattleAction = nullptr;
  Hide();
  if (load) load();
}

void ScreenNewBattleMode::OpenMainMode() {
  if (_videoPending) return;  // the video decides first
  PlayClip(_buttonClickAudioClip);
  if (OnOpenMainModeAction) OnOpenMainModeAction();
}

ui::ScreenButtons ScreenNewBattleMode::Buttons() const {
  return {{"restartButton", _restartButton.Get()},
          {"restartAdsButton", _restartAdsButton.Get()},
          {"menuButton", _menuButton.Get()}};
}

}  // namespace hc::modes::battle
