#pragma once
// A won carve: the title, what the carve earned, a video that pays the earnings again times the
// bonus, and next (back to the creator menu). The earnings were banked piece by piece already.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/modes/creator/screens/FadeInGroups.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Button;
class Text;
}  // namespace hc::engine

namespace hc::modes::creator {

class ScreenWinCreatorCookieMode : public ui::GUIScreen {
 public:
  engine::Handle<engine::Text> _titleText;
  engine::Handle<engine::Text> _rewardText;
  engine::Handle<engine::Text> _bonusText;
  engine::Handle<engine::Button> _nextButton;
  engine::Handle<engine::Button> _bonusButton;
  std::vector<FadeInGroup> _groups;  // title and reward, bonus, next
  int _bonusMultiplier = 2;
  std::string _showAudioClip;
  std::string _buttonClickAudioClip;

  void Awake() override;
  void Init(const std::string& titleText, std::function<void()> onShowAction,
            std::function<void()> onNextAction, int reward);
  void OnShow() override;
  void BackButton() override { Next(); }
  ui::ScreenButtons Buttons() const override {
    return {{"nextButton", _nextButton.Get()}, {"bonusButton", _bonusButton.Get()}};
  }

  int Reward() const { return _reward; }
  bool BonusTaken() const { return _bonusTaken; }
  // The video paid: m times the earnings more, once.
  void GrantBonus();

 private:
  void Next();
  void Bonus();
  int _reward = 0;
  bool _bonusTaken = false;
  bool _waitingVideo = false;
  bool _done = false;
  std::function<void()> _onShow;
  std::function<void()> _onNext;
};

}  // namespace hc::modes::creator
