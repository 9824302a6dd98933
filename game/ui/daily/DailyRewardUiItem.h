#pragma once
// One day of the daily rewards calendar: "Day 3", the reward's icon and amount, a highlight while
// it can be claimed, dimmed and ticked once claimed.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/services/daily/DailyRewardsConfig.h"

namespace hc::engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace hc::engine

namespace hc::ui {

class DailyRewardUiItem : public engine::Component {
 public:
  enum class DailyRewardState : int { UNCLAIMED_AVAILABLE = 0, UNCLAIMED_UNAVAILABLE = 1, CLAIMED = 2 };
  static constexpr float kClaimedAlpha = 0.5f;

  // Configured by the screen's builder.
  engine::Handle<engine::Text> textDay;
  engine::Handle<engine::Text> textRewardName;
  engine::Handle<engine::GameObject> availableBack;
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::CanvasGroup> canvasGroup;
  // Shown on a claimed day.
  engine::Handle<engine::GameObject> claimedMark;
  std::string _keyDay = "screen_daily_reward_day";

  int day = 0;
  services::DailyRewardsConfig::Reward reward;

  void Initialize();
  void SetState(DailyRewardState state);
  DailyRewardState CurrentState() const { return _currentState; }

 private:
  DailyRewardState _currentState = DailyRewardState::UNCLAIMED_UNAVAILABLE;
};

}  // namespace hc::ui
