#pragma once
// Asks the player for a store review through the in-app review flow, at most once per waiting
// period: 30 s of play before the first prompt ever, 180 s between later ones. A prompt counts as
// shown once it starts, whether or not the store then shows anything, so a failing review service
// never makes the game ask again and again.
//
// The review service is the local record unless another was set before Init (tests, a store SDK).
#include <limits>
#include <memory>
#include <optional>

#include "game/base/Singleton.h"
#include "game/services/ReviewFlowInfo.h"

namespace hc::services {

class IInAppReviewBackend;

class RateUsManager : public base::Singleton<RateUsManager> {
 public:
  RateUsManager();
  ~RateUsManager() override;

  void Awake() override;

  void SetBackend(std::unique_ptr<IInAppReviewBackend> backend);

  // `isFirst`: no prompt was ever started on this profile.
  void Init(bool isFirst);
  // Whether the waiting period in force has passed; logs the seconds left when not.
  bool CheckShowTime();
  void ShowRateUs();
  // The menus' rule, on showing a menu: with more than one level completed since the last prompt
  // (the game manager's CountCompleteLevel), the waiting period over and no prompt yet in this
  // run, the prompt starts and the caller resets its count:
  //   if (rateUs.ShowAfterCompletedLevels(game.CountCompleteLevel())) game.SetCountCompleteLevel(0);
  bool ShowAfterCompletedLevels(int countCompleteLevel);

  bool IsDisplayInSession() const { return _isDisplayInSession; }
  // Engine seconds when the waiting period started.
  double LastShowingTime() const { return _lastShowingTime; }
  // Starts the waiting period again from now.
  void ResetLastShowingTime();
  double CurrentTimeBetweenRateUs() const { return _currentTimeBetweenRateUs; }
  bool IsFirst() const { return _isFirst; }

 private:
  void StartReview();

  std::unique_ptr<IInAppReviewBackend> _backend;
  double _lastShowingTime = -std::numeric_limits<double>::infinity();
  double _timeFirstShow = 30.0;
  double _timeBetweenRateUs = 180.0;
  double _currentTimeBetweenRateUs = 180.0;
  bool _isDisplayInSession = false;
  std::optional<ReviewFlowInfo> _playReviewInfo;
  bool _isFirst = true;
};

}  // namespace hc::services
