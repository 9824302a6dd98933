#pragma once
// The level-complete screen: the money earned, a multiplier slider sweeping over its zones, a
// video that pays the multiplied bonus, and the next-level button. Its parts appear one after the
// other, once per scene.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Button;
class CanvasGroup;
class Slider;
class Text;
}  // namespace hc::engine

namespace hc::ui {

class ScreenWin : public GUIScreen {
 public:
  // One zone of the slider: values in [BoundVector2.x, BoundVector2.y] pay `multy` times.
  struct BonusPanelInfo {
    engine::Handle<engine::Text> TitleText;
    glm::vec2 BoundVector2{0.0f, 1.0f};
    int multy = 1;
  };
  // What a slider value outside every zone pays. The label and the payment both use it, so the
  // player is always paid what the label shows.
  static constexpr int kNoZoneMultiplier = 2;

  std::function<void()> OnNextAction;
  std::function<void()> OnShowAction;

  struct Setup {
    std::string titleText;
    std::function<void()> onShowAction = nullptr;
    std::function<void()> onNextAction = nullptr;
    std::int64_t reward = 0;
  };

  // Configured by the screen's builder.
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
  engine::Handle<engine::Text> _titleText;
  engine::Handle<engine::Text> _addMoneyText;
  engine::Handle<engine::Text> _addMoneyBonusText;
  // The video button's caption, "Get x{0}" with the multiplier under the slider.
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
  void Init(Setup setup);
  void OnShow() override;
  // Leaves for the next level, once.
  void NextLevel();
  void BackButton() override { NextLevel(); }
  // Pays multiplier x reward for a watched video, once; pressed again while the video runs or
  // after it paid, it does nothing.
  void DoubleReward();

  // The multiplier of the last zone holding `value`, or kNoZoneMultiplier.
  static int MultiplierAt(const std::vector<BonusPanelInfo>& zones, float value);
  // Sweeps the strip's arrow from 0 to 1 and back in `seconds` each way, on unscaled time, for
  // good; `onUpdate` runs on every step. Every win screen's strip moves this way.
  static engine::Tween SweepSlider(engine::Slider& slider, float seconds, std::function<void()> onUpdate);
  // Switches a panel off, transparent and with its fades stopped, until its turn to appear.
  static void HideGroup(const engine::Handle<engine::CanvasGroup>& group);
  // value x multiplier, held at the type's ends instead of wrapping.
  static std::int64_t Times(std::int64_t value, int multiplier);
  int CurrentMultiplier() const;
  std::int64_t Reward() const { return _reward; }
  bool IsRewardPending() const { return _rewardPending; }

  ScreenButtons Buttons() const override;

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

}  // namespace hc::ui
