#pragma once
// What the game needs of a store's in-app review service: request the review flow, then launch it
// with what the request handed back. Answers come through the callbacks on the main thread, at
// once or in a later frame, each exactly once. The local record implements it here; a store SDK
// would be one more implementation.
#include <functional>

#include "game/services/ReviewErrorCode.h"
#include "game/services/ReviewFlowInfo.h"

namespace hc::services {

class IInAppReviewBackend {
 public:
  using Requested = std::function<void(ReviewErrorCode code, ReviewFlowInfo info)>;
  using Launched = std::function<void(ReviewErrorCode code)>;

  virtual ~IInAppReviewBackend() = default;
  // The info is meaningful only with NoError.
  virtual void RequestReviewFlow(Requested done) = 0;
  // Each info launches once; the store decides whether the player actually sees the flow.
  virtual void LaunchReviewFlow(const ReviewFlowInfo& info, Launched done) = 0;
};

}  // namespace hc::services
