#pragma once
// The race won: the rating earned, a multiplier slider sweeping over its zones, a video that adds
// the multiplied rating on top, and the button on to a new battle. Its parts appear one after the
// other.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/ui/counters/RatingViewer.h"
#include "game/ui/game/ScreenWin.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Button;
class CanvasGroup;
class Slider;
class Text;
}  // namespace hc::engine

namespace hc::modes::battle {

class ScreenWinBattleMode : public ui::GUIScreen {
 public:
  using BonusPanelInfo = ui::ScreenWin::BonusPanelInfo;
  static constexpr float kLeaveAfterRewardSeconds = 0.5f;

  std::function<void()> OnShowAction;
  std::function<void()> OnNextAction;

  struct Setup {
    std::function<void()> onShowAction = nullptr;
    std::function<void()> onNextAction = nullptr;
    std::int64_t reward = 0;
  };

  // Configured by the screen's builder.
  ui::RatingViewer _ratingViewer;
  std::vector<BonusPanelInfo> _bonusPanelInfos;
  float _valueTimeMoveSlider = 0.65f;
  float _waitShowPanelEarnedCanvasGroup = 0.0f;
  float _showPanelEarnedCanvasGroup = 0.5f;
  float _waitShowSliderCanvasGroup = 0.1f;
  float _showSliderCanvasGroup = 0.5f;
  float _waitShowDoubleRewardCanvasGroup = 0.2f;
  float _showDoubleRewardCanvasGroup = 0.5f;
  float _waitShowNextCanvasGroup = 1.5f;
  float _showNextCanvasGroup = 0.5f;
  engine::Handle<engine::Text> _addMoneyText;
  engine::Handle<engine::Text> _addMoneyBonusText;
  engine::Handle<engine::Text> _doubleRewardLabel;
  std::string _keyDoubleReward = "btn_get_multiplied";
  engine::Handle<engine::Button> _nextLevelButton;
  engine::Handle<engine::Button> _doubleRewardMoneyButton;
  engine::Handle<engine::Slider> _bonusSlider;
  engine::Handle<engine::CanvasGroup> _panelEarnedCanvasGroup;
  engine::Handle<engine::CanvasGroup> _sliderCanvasGroup;
  engine::Handle<engine::CanvasGroup> _doubleRewardCanvasGroup;
  engine::Handle<engine::CanvasGroup> _nextCanvasGroup;
  std::string _buttonClickAudioClip;
  std::string _showAudioClip;

  void Awake() override;
  void Update() override { _ratingViewer.UpdateRating(); }
  void OnDestroy() override { _ratingViewer.OnDestroy(); }

  void Init(Setup setup);
  void OnShow() override;
  // On to the next battle, once.
  void NextLevel();
  void BackButton() override { NextLevel(); }
  // Adds multiplier x reward for a watched video, once; the multiplier is where the slider stood
  // when the button was pressed (it stands still during the video).
  void DoubleReward();

  int CurrentMultiplier() const;
  std::int64_t Reward() const { return _reward; }
  bool IsRewardPending() const { return _rewardPending; }
  bool IsRewardPaid() const { return _rewardPaid; }

  ui::ScreenButtons Buttons() const override;

 private:
  engine::Routine Appear();
  void FadeIn(const engine::Handle<engine::CanvasGroup>& group, float seconds);
  void StartSlider();
  void RefreshBonus();
  void SetRewardInteractable(bool interactable);

  std::int64_t _reward = 0;
  bool _rewardPending = false;
  bool _rewardPaid = false;
  engine::Tween _sliderTween;
  engine::RoutineHandle _appear;
};

}  // namespace hc::modes::battle
