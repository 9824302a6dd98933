#pragma once
// The daily rewards calendar: one item per day of the cycle and the claim button, which takes the
// earliest claimable day. It closes itself once nothing is left to claim. The back key claims as
// the button does; with nothing to claim it closes the calendar.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/services/daily/IDailyRewardsScreen.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Button;
}

namespace hc::services {
class DailyRewardsController;
}

namespace hc::ui {

class DailyRewardUiItem;

class ScreenDailyRewards : public GUIScreen, public services::IDailyRewardsScreen {
 public:
  // Configured by the screen's builder.
  engine::Handle<engine::Button> _claimButton;
  std::vector<engine::Handle<DailyRewardUiItem>> dailyRewardsUI;
  std::string _buttonClickAudioClip;
  std::string _claimAudioClip;

  void Construct(services::DailyRewardsController& controller) override;
  void Initialize(const std::vector<int>& available, const std::vector<int>& claimed) override;
  void UpdateUI(const std::vector<int>& available, const std::vector<int>& claimed) override;
  void HideScreen() override;
  void CheckClaim();
  void OnClaim();
  void BackButton() override;
  void OnDestroy() override;
  ScreenButtons Buttons() const override;

  services::DailyRewardsController* Controller() const { return _controller.Get(); }

 private:
  engine::Handle<services::DailyRewardsController> _controller;
};

}  // namespace hc::ui
