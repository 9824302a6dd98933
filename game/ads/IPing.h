#pragma once
// One ping in flight. Dropping it abandons the ping.
#include <chrono>

#include "game/ads/PingStatus.h"

namespace hc::ads {

class IPing {
 public:
  virtual ~IPing() = default;
  // Waits at most `timeout` for the answer and tells where the ping stands; a zero timeout only
  // looks, which is what a frame can afford. Once the ping is answered or failed it stays so.
  virtual PingStatus Wait(std::chrono::milliseconds timeout) = 0;
};

}  // namespace hc::ads
