/*
 * Keeps one request's callbacks from Begin until Deliver reports how the video ended, with
 * _pending deciding which calls count.
 */
#include "game/ads/RewardedRequest.h"

#include <utility>

#include "game/ads/AdsToast.h"

namespace hc::ads {

bool RewardedRequest::Begin(RewardedVideoCallbacks callbacks) {
  if (_pending) return false;
  _pending = true;
  _callbacks = std::move(callbacks);
  return true;
}

bool RewardedRequest::Deliver(ShowResult result, const RewardedMessages& messages,
                              const std::function<void()>& onAdShown) {
  if (!_pending) return false;
  // Cleared before any callback runs, so a Begin made from inside one is accepted.
  _pending = false;
  // Taken out first: a callback may ask for the next video, which begins a new request here.
  const RewardedVideoCallbacks heard = std::exchange(_callbacks, {});
  // The remaining callbacks come from the local copy, so they still belong to the answered request
  // even if this one begins another.
  if (heard.onAnyResult) heard.onAnyResult();
  switch (result) {
    case ShowResult::Finished:
      if (heard.onSuccess) heard.onSuccess();
      if (onAdShown) onAdShown();
      break;
    case ShowResult::Failed:
      AdsToast::ShowKey(messages.msgError);
      if (heard.onFailed) heard.onFailed();
      break;
    case ShowResult::Skipped:
      AdsToast::ShowKey(messages.msgSkipped);
      if (heard.onSkipped) heard.onSkipped();
      break;
  }
  return true;
}

}  // namespace hc::ads
