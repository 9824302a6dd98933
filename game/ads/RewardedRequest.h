#pragma once
// One rewarded video asked for and not yet answered. Both networks keep their caller's callbacks
// here, so the rules are the same on both: a request made while one is pending is ignored, and an
// accepted request hears exactly one outcome, whatever the network reports afterwards (a second
// close, a reward after a failure).
#include <functional>

#include "game/ads/RewardedMessages.h"
#include "game/ads/RewardedVideoCallbacks.h"
#include "game/ads/ShowResult.h"

namespace hc::ads {

class RewardedRequest {
 public:
  bool IsPending() const { return _pending; }
  // Marks a request pending; false (and the callbacks dropped) while one already is.
  bool Begin(RewardedVideoCallbacks callbacks);
  // Answers the pending request: the pending mark goes, onAnyResult runs, then onSuccess followed by
  // `onAdShown` (the pause after a paid video), or the toast and onFailed, or the toast and
  // onSkipped. False, with nothing run, when no request is pending.
  bool Deliver(ShowResult result, const RewardedMessages& messages, const std::function<void()>& onAdShown);

 private:
  bool _pending = false;
  RewardedVideoCallbacks _callbacks;
};

}  // namespace hc::ads
