#pragma once
// What the daily rewards controller asks of its calendar screen; the screen lives with the
// interface and answers through the controller it was given in Construct.
#include <vector>

namespace hc::services {

class DailyRewardsController;

class IDailyRewardsScreen {
 public:
  virtual ~IDailyRewardsScreen() = default;
  virtual void Construct(DailyRewardsController& controller) = 0;
  virtual void Initialize(const std::vector<int>& available, const std::vector<int>& claimed) = 0;
  virtual void UpdateUI(const std::vector<int>& available, const std::vector<int>& claimed) = 0;
  // Every reward is claimed: the calendar goes away.
  virtual void HideScreen() = 0;
};

}  // namespace hc::services
