#pragma once
// The countdown before a rewarded interstitial: "the ad starts in 5..." with a cancel button. It
// slides up, counts down a second at a time and closes itself; at the end the adapter shows the
// ad, a cancel gives the player nothing. Runs on real time so a paused game doesn't stall it.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/ads/TextLocalizationKeys.h"

namespace hc::engine {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace hc::engine

namespace hc::ads {

class RewardedInterAdPopup : public engine::Component {
 public:
  static constexpr float kHiddenY = -960.0f;

  void Init(const TextLocalizationKeys& keys, int timeToShow);
  RewardedInterAdPopup& OnTimerComplete(std::function<void()> callback);
  RewardedInterAdPopup& OnPopupCanceled(std::function<void()> callback);
  void OnButtonCancelClicked();
  bool IsCounting() const { return _counting; }

  void OnDestroy() override;

  // Wired by the template.
  engine::Handle<engine::Text> _titleText;
  engine::Handle<engine::Text> _contentText;
  engine::Handle<engine::Text> _counterText;
  engine::Handle<engine::Button> _cancelButton;
  engine::Handle<engine::CanvasGroup> _canvasGroup;
  engine::Handle<engine::RectTransform> _popupBase;

 private:
  void Open();
  void Close(std::function<void()> then);
  void SetCounter(int seconds);
  void KillTweens();
  engine::Routine FitFonts();
  engine::Routine Countdown();

  float _defaultBaseY = 0.0f;
  int _timeToShow = 0;
  std::string _counterWord;
  engine::RoutineHandle _countdown;
  bool _counting = false;
  bool _closing = false;
  int _cancelListener = 0;
  std::function<void()> _onTimerComplete;
  std::function<void()> _onPopupCanceled;
};

}  // namespace hc::ads
