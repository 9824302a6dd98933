/*
 * Decides when a review prompt is due on the engine clock and runs it through the backend's
 * request and launch steps. Init must come before a prompt, as it starts the wait and supplies a
 * backend when none was set. ShowRateUs then restarts the wait and StartReview chains the two
 * steps by callback.
 */
#include "game/services/RateUsManager.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/profile/DataManager.h"
#include "game/services/IInAppReviewBackend.h"
#include "game/services/LocalInAppReviewBackend.h"

namespace hc::services {

RateUsManager::RateUsManager() = default;
RateUsManager::~RateUsManager() = default;

void RateUsManager::Awake() {
  engine::GameObject::DontDestroyOnLoad(GetGameObject());
}

void RateUsManager::SetBackend(std::unique_ptr<IInAppReviewBackend> backend) {
  _backend = std::move(backend);
  // Information from the old backend's request means nothing to the new one.
  _playReviewInfo.reset();
}

void RateUsManager::Init(bool isFirst) {
  _isFirst = isFirst;
  if (!_backend) _backend = std::make_unique<LocalInAppReviewBackend>();
  _currentTimeBetweenRateUs = isFirst ? _timeFirstShow : _timeBetweenRateUs;
  // The wait runs from Init, not from the start of the engine: called at 12 s, it makes a first
  // prompt due after 42 s and a later one after 192 s.
  _lastShowingTime = engine::Time::TimeSinceStart();
  _isDisplayInSession = false;
}

bool RateUsManager::CheckShowTime() {
  const double now = engine::Time::TimeSinceStart();
  const double due = _lastShowingTime + _currentTimeBetweenRateUs;
  if (now > due) return true;
  engine::Log::Info(fmt::format("WAITING RATE US FOR: {:.1f} seconds", due - now));
  return false;
}

void RateUsManager::ResetLastShowingTime() {
  _lastShowingTime = engine::Time::TimeSinceStart();
}

void RateUsManager::ShowRateUs() {
  if (!CheckShowTime()) return;
  _lastShowingTime = engine::Time::TimeSinceStart();
  if (_backend) StartReview();
}

bool RateUsManager::ShowAfterCompletedLevels(int countCompleteLevel) {
  // The count is tested first, so 0 or 1 levels do not log a waiting time. The limit of one prompt
  // per run is kept here only; ShowRateUs by itself looks just at the wait.
  if (countCompleteLevel <= 1 || !CheckShowTime() || _isDisplayInSession) return false;
  ShowRateUs();
  return true;
}

void RateUsManager::StartReview() {
  engine::Log::Info("<color=magenta>Show RATE US</color>");
  // This and the marks below are set before the request, so a failed one still counts as a prompt
  // and the next wait is 180 s.
  _currentTimeBetweenRateUs = _timeBetweenRateUs;
  if (profile::DataManager::IsAwake()) profile::DataManager::Instance().SetRateUs();
  _isDisplayInSession = true;

  _backend->RequestReviewFlow([this](ReviewErrorCode code, ReviewFlowInfo info) {
    if (code != ReviewErrorCode::NoError) {
      engine::Log::Error(ToString(code));
      return;
    }
    _playReviewInfo = info;
    _backend->LaunchReviewFlow(info, [this](ReviewErrorCode launched) {
      _playReviewInfo.reset();
      if (launched != ReviewErrorCode::NoError) engine::Log::Error(ToString(launched));
    });
  });
}

}  // namespace hc::services
