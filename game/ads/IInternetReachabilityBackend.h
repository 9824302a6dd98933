#pragma once
// What the game needs to tell whether the internet is there: the device's own word on its network,
// and a ping to an address whose answer can be waited for with a timeout. The TCP implementation
// is the real one on this machine; tests use a fake.
#include <memory>
#include <string>

#include "game/ads/IPing.h"
#include "game/ads/NetworkReachability.h"

namespace hc::ads {

class IInternetReachabilityBackend {
 public:
  virtual ~IInternetReachabilityBackend() = default;
  virtual NetworkReachability Reachability() = 0;
  // Starts a ping to a numeric address ("192.0.2.1", "192.0.2.1:443", "[2001:db8::1]:53"). Never
  // null; an address it cannot use gives a ping that has failed.
  virtual std::unique_ptr<IPing> Ping(const std::string& address) = 0;
};

}  // namespace hc::ads
