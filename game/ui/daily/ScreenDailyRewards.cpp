/*
 * Connects the reward controller to a row of day items and a claim button. Construct fills the
 * items once, and UpdateUI then gives each its state from the lists of available and claimed days.
 * A claim only passes a day number to the controller; the item keeps its state until UpdateUI is
 * called again. Positions in dailyRewardsUI are the day numbers, so the order of that vector
 * matters.
 */
#include "game/ui/daily/ScreenDailyRewards.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/services/daily/DailyRewardsController.h"
#include "game/ui/daily/DailyRewardUiItem.h"
#include "game/ui/screens/GUIController.h"

namespace hc::ui {
namespace {

bool Contains(const std::vector<int>& days, int day) {
  return std::find(days.begin(), days.end(), day) != days.end();
}

}  // namespace

void ScreenDailyRewards::Construct(services::DailyRewardsController& controller) {
  _controller.Reset(&controller);
  if (engine::Button* claim = _claimButton.Get()) {
    // Clearing first keeps a repeated Construct from making one press claim twice.
    claim->onClick.RemoveAllListeners();
    claim->onClick.AddListener([this] { OnClaim(); });
  }
  const auto& rewards = controller.Rewards();
  // Bounded by the shorter list: with seven rewards and five items, only days 0 to 4 are filled.
  for (size_t day = 0; day < rewards.size() && day < dailyRewardsUI.size(); ++day)
    if (DailyRewardUiItem* item = dailyRewardsUI[day].Get()) {
      item->day = static_cast<int>(day);
      item->reward = rewards[day];
      item->Initialize();
    }
  // A calendar of more days than the cycle has: the spare ones are not shown.
  for (size_t day = rewards.size(); day < dailyRewardsUI.size(); ++day)
    if (DailyRewardUiItem* item = dailyRewardsUI[day].Get()) item->GetGameObject().SetActive(false);
}

void ScreenDailyRewards::Initialize(const std::vector<int>& available, const std::vector<int>& claimed) {
  UpdateUI(available, claimed);
}

void ScreenDailyRewards::UpdateUI(const std::vector<int>& available, const std::vector<int>& claimed) {
  using State = DailyRewardUiItem::DailyRewardState;
  for (size_t day = 0; day < dailyRewardsUI.size(); ++day)
    if (DailyRewardUiItem* item = dailyRewardsUI[day].Get()) {
      const int d = static_cast<int>(day);
      // Available is tested first, so a day found in both lists is still offered for claiming.
      item->SetState(Contains(available, d) ? State::UNCLAIMED_AVAILABLE
                     : Contains(claimed, d) ? State::CLAIMED
                                            : State::UNCLAIMED_UNAVAILABLE);
    }
  if (services::DailyRewardsController* controller = _controller.Get()) controller->CheckRewards();
  // Comes last so that the button reflects the item states as they stand after the controller's
  // check.
  CheckClaim();
}

void ScreenDailyRewards::CheckClaim() {
  const bool any = std::any_of(dailyRewardsUI.begin(), dailyRewardsUI.end(), [](const auto& item) {
    return item && item->CurrentState() == DailyRewardUiItem::DailyRewardState::UNCLAIMED_AVAILABLE;
  });
  if (engine::Button* claim = _claimButton.Get()) claim->SetInteractable(any);
}

void ScreenDailyRewards::OnClaim() {
  PlayClip(_buttonClickAudioClip);
  auto first = std::find_if(dailyRewardsUI.begin(), dailyRewardsUI.end(), [](const auto& item) {
    // The first match is the earliest day. Inactive items are passed over, which leaves out the
    // spare ones hidden by Construct.
    return item && item->GetGameObject().ActiveSelf() &&
           item->CurrentState() == DailyRewardUiItem::DailyRewardState::UNCLAIMED_AVAILABLE;
  });
  // Nothing to claim (the back key on a calendar with every day taken): nothing is paid.
  if (first == dailyRewardsUI.end()) return;
  // Switched off before the request, so a second press cannot ask for the same day; CheckClaim
  // switches it on again if a day is still available.
  if (engine::Button* claim = _claimButton.Get()) claim->SetInteractable(false);
  PlayClip(_claimAudioClip);
  if (services::DailyRewardsController* controller = _controller.Get())
    controller->TryClaimReward(static_cast<int>(first - dailyRewardsUI.begin()));
}

void ScreenDailyRewards::BackButton() {
  const bool any = std::any_of(dailyRewardsUI.begin(), dailyRewardsUI.end(), [](const auto& item) {
    return item && item->CurrentState() == DailyRewardUiItem::DailyRewardState::UNCLAIMED_AVAILABLE;
  });
  if (any)
    OnClaim();
  else
    HideScreen();
}

void ScreenDailyRewards::HideScreen() {
  // A screen that is not showing is left alone, so repeated calls do no harm.
  if (!IsShowed()) return;
  if (GUIController* screens = GUIController::Current())
    screens->HideScreen(*this);
  else
    Hide();
}

void ScreenDailyRewards::OnDestroy() {
  // The controller outliving this screen must not keep a pointer to it.
  if (services::DailyRewardsController* controller = _controller.Get()) controller->ForgetScreen(this);
}

ScreenButtons ScreenDailyRewards::Buttons() const {
  return {{"claimButton", _claimButton.Get()}};
}

}  // namespace hc::ui
