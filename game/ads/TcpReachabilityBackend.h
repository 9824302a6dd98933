#pragma once
// Reachability on this machine. The network counts as there when some interface other than
// loopback is up with an address (a desktop has no carrier data network). A ping is a TCP
// connection attempt to the address, port 53 unless it names one: the attempt is non-blocking, so
// looking at it never holds up a frame, and an accepted connection is closed again at once without
// a byte sent. Only numeric addresses are taken, so a ping never sets off a name lookup.
#include "game/ads/IInternetReachabilityBackend.h"

namespace hc::ads {

class TcpReachabilityBackend : public IInternetReachabilityBackend {
 public:
  static constexpr const char* kDefaultPort = "53";

  NetworkReachability Reachability() override;
  std::unique_ptr<IPing> Ping(const std::string& address) override;
};

}  // namespace hc::ads
