#pragma once
// After a won level: the bar of progress toward the skin being earned fills from its old value to
// its new one; short of 100 % the player goes on, at 100 % the skin is theirs for a video (or
// free), or they give it up and the next skin starts from 0.
//
// The back key goes on while the give-up choice is not on screen yet: at a full bar it used to
// give the skin up before the player had seen any button, throwing the progress away.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace hc::engine

namespace hc::carving {

struct CookieSkinInfo;

class ScreenUnlockCookieSkins : public ui::GUIScreen {
 public:
  std::function<void()> OnUnlockSkinAction;
  std::function<void()> OnNextAction;
  std::function<void()> OnSkipUnlockSkinAction;
  std::function<void()> OnShowedAction;

  struct Setup {
    const CookieSkinInfo* unlockSkinCookie = nullptr;
    float percentUnlockObjectOld = 0.0f;  // percent, before the win
    float percentUnlockObject = 0.0f;     // percent, after it
    std::function<void()> onNextAction = nullptr;
    std::function<void()> onUnlockSkinAction = nullptr;
    std::function<void()> onSkipUnlockSkinAction = nullptr;
    bool isFreeUnlockSkin = false;
    std::function<void()> onShowedAction = nullptr;
  };

  // Configured by the screen's builder.
  engine::Handle<engine::Button> _skipButton;
  engine::Handle<engine::Button> _openUnlockSkinAdsButton;
  engine::Handle<engine::Button> _openUnlockSkinFreeButton;
  engine::Handle<engine::Button> _nextButton;
  engine::Handle<engine::CanvasGroup> _openUnlockSkinAdsCanvasGroup;
  engine::Handle<engine::CanvasGroup> _openUnlockSkinFreeCanvasGroup;
  engine::Handle<engine::CanvasGroup> _skipCanvasGroup;
  engine::Handle<engine::CanvasGroup> _unlockCanvasGroup;
  engine::Handle<engine::CanvasGroup> _nextCanvasGroup;
  engine::Handle<engine::Image> _lockNextProgressImage;
  engine::Handle<engine::Image> _unlockNextProgressImage;
  engine::Handle<engine::Text> _percentText;
  engine::Handle<engine::Text> _skinNameText;  // optional
  std::string _lockCookieSpriteDefault;
  float _timeShowOpenUnlockSkin = 0.5f;
  float _timeWaitShowSkip = 2.0f;
  float _timeShowOpenSkip = 0.5f;
  float _timeUnlock = 0.5f;
  float _waitShowNextCanvasGroup = 1.5f;
  float _showNextCanvasGroup = 0.5f;
  float _timeProgress = 1.5f;
  std::string _buttonClickAudioClip;
  std::string _rewardAudioClip;
  std::string _showScreenAudioClip;

  void Awake() override;
  void Init(Setup setup);
  void OnShow() override;
  void OnNext();
  // The video unlock: the skin is given only for a watched video.
  void OnOpenUnlockSkin();
  void OnStartUnlockSkin();
  void OnClose();
  void BackButton() override;

  float ShownFraction() const { return _shownFraction; }
  bool IsNeedUnlock() const { return _isNeedUnlock; }
  bool IsSkipShown() const { return _skipShown; }
  bool IsVideoPending() const { return _videoPending; }
  ui::ScreenButtons Buttons() const override;

 private:
  engine::Routine Appear();
  void ShowFraction(float fraction);
  // Runs `action` once, then forgets every choice: a screen answers one choice only.
  void Choose(std::function<void()>& action);

  float _percentUnlockObject = 0.0f;
  float _percentUnlockObjectOld = 0.0f;
  float _shownFraction = 0.0f;
  bool _isFreeUnlockSkin = false;
  bool _isNeedUnlock = false;
  bool _skipShown = false;
  bool _videoPending = false;
  engine::RoutineHandle _appear;
};

}  // namespace hc::carving
