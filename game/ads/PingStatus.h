#pragma once
// Where a ping stands.
namespace hc::ads {

enum class PingStatus : int {
  Pending = 0,   // no answer yet
  Answered = 1,  // the address took the connection
  Failed = 2,    // refused, unreachable or not an address: no answer will come
};

}  // namespace hc::ads
