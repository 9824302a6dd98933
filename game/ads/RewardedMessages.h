#pragma once
// Text keys of the toasts a rewarded video's adapter shows; an empty key shows none.
#include <string>

namespace hc::ads {

struct RewardedMessages {
  std::string msgSkipped = "video_skipped";
  std::string msgError = "video_failed";
};

}  // namespace hc::ads
