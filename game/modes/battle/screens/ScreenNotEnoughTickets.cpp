/*
 * Sells what OnLoadBattleAction grants, for money or for a watched video. Both ways meet in
 * Success, which takes the action out, hides the screen and runs it. An empty action blocks
 * further purchases until Init sets a new one, and a pending video blocks both ways of paying.
 * Closing keeps the action, so a video still running can complete the purchase.
 */
#include "game/modes/battle/screens/ScreenNotEnoughTickets.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsService.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/profile/DataManager.h"
#include "game/ui/screens/ToastMessage.h"

namespace hc::modes::battle {

void ScreenNotEnoughTickets::Awake() {
  if (engine::Button* b = _addStartButton.Get()) b->onClick.AddListener([this] { WatchVideo(); });
  if (engine::Button* b = _moneyStartButton.Get()) b->onClick.AddListener([this] { PayMoney(); });
  if (engine::Button* b = _closeButton.Get()) b->onClick.AddListener([this] { Close(); });
}

void ScreenNotEnoughTickets::Init(Setup setup) {
  // A negative cost becomes 0, so -5 shows as 0 and SpendMoney is not handed a negative amount.
  _costStartBattle = setup.costStartBattle < 0 ? 0 : setup.costStartBattle;
  OnLoadBattleAction = std::move(setup.onLoadBattleAction);
  if (engine::Text* cost = _costMoneyText.Get()) cost->SetText(std::to_string(_costStartBattle));
  ShowTickets();
}

void ScreenNotEnoughTickets::ShowTickets() {
  if (engine::Text* count = _countTicketsText.Get())
    count->SetText(std::to_string(profile::DataManager::Instance().Tickets()));
}

void ScreenNotEnoughTickets::WatchVideo() {
  if (_videoPending || !OnLoadBattleAction) return;
  PlayClip(_buttonClickAudioClip);
  _videoPending = true;
  // The screen may be gone when the video ends; the handle then yields null and the callbacks do
  // nothing.
  engine::Handle<ScreenNotEnoughTickets> self(this);
  const auto again = [self] {
    // The ad network says what went wrong; the screen stays as it was.
    if (ScreenNotEnoughTickets* live = self.Get()) live->_videoPending = false;
  };
  ads::AdsService::Instance().ShowRewardedVideo({.onAnyResult = nullptr,
                                                 .onSuccess =
                                                     [self] {
                                                       if (ScreenNotEnoughTickets* live = self.Get()) {
                                                         live->_videoPending = false;
                                                         live->Success();
                                                       }
                                                     },
                                                 .onFailed = again,
                                                 .onSkipped = again});
}

void ScreenNotEnoughTickets::PayMoney() {
  if (_videoPending || !OnLoadBattleAction) return;
  PlayClip(_buttonClickAudioClip);
  // Without enough money the action is kept, so the player can still choose the video or try
  // again.
  if (!profile::DataManager::Instance().SpendMoney(_costStartBattle)) {
    ui::ToastMessage::ShowCustom(localization::ZLocalizationManager::Instance().GetLocalText(_keyNotMoney));
    return;
  }
  Success();
}

void ScreenNotEnoughTickets::Success() {
  // Taken out before it runs, so the same purchase can't be granted twice, and an action set by a
  // new Init during the call isn't wiped afterwards.
  auto action = std::move(OnLoadBattleAction);
  OnLoadBattleAction = nullptr;
  Hide();
  // Watched or paid is granted even when the screen was closed during the video.
  if (action) action();
  // Read after the action, so the number includes what the action did to the tickets.
  ShowTickets();
}

void ScreenNotEnoughTickets::Close() {
  PlayClip(_buttonClickAudioClip);
  Hide();
}

ui::ScreenButtons ScreenNotEnoughTickets::Buttons() const {
  return {{"addStartButton", _addStartButton.Get()},
          {"moneyStartButton", _moneyStartButton.Get()},
          {"closeButton", _closeButton.Get()}};
}

}  // namespace hc::modes::battle
