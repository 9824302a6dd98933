#pragma once
// A won carve: the title, what the carve earned, the multiplier strip of the other win screens with
// its sweeping arrow, a video that pays the earnings again times the multiplier the arrow stood on
// when pressed, and next (back to the creator menu). The earnings were banked piece by piece already.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/modes/creator/screens/FadeInGroups.h"
#include "game/ui/game/ScreenWin.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Button;
class RectTransform;
class Slider;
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
  engine::Handle<engine::Slider> _bonusSlider;
  // The strip, its value and the video button: shown only when the carve earned something.
  engine::Handle<engine::RectTransform> _bonusContent;
  std::vector<ui::ScreenWin::BonusPanelInfo> _bonusPanelInfos;
  float _valueTimeMoveSlider = 0.65f;
  std::string _showAudioClip;
  std::string _buttonClickAudioClip;

  void Awake() override;
  void OnDestroy() override { _sliderTween.Kill(); }
  void Init(const std::string& titleText, std::function<void()> onShowAction,
            std::function<void()> onNextAction, int reward);
  void OnShow() override;
  void BackButton() override { Next(); }
  ui::ScreenButtons Buttons() const override {
    return {{"nextButton", _nextButton.Get()}, {"bonusButton", _bonusButton.Get()}};
  }

  int Reward() const { return _reward; }
  bool BonusTaken() const { return _bonusTaken; }
  // Where the arrow stands now (the strip's rule; 1 without a strip).
  int CurrentMultiplier() const;
  // The video paid: `multiplier` times the earnings more, once.
  void GrantBonus(int multiplier);

 private:
  void Next();
  void Bonus();
  void StartSlider();
  void RefreshBonus();
  int _reward = 0;
  bool _bonusTaken = false;
  bool _waitingVideo = false;
  bool _done = false;
  std::function<void()> _onShow;
  std::function<void()> _onNext;
  engine::Tween _sliderTween;
};

}  // namespace hc::modes::creator
