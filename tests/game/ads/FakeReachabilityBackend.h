#pragma once
// A network whose reachability the test sets and whose pings are answered when the test says so.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "game/ads/IInternetReachabilityBackend.h"

namespace hc::testing {

class FakeReachabilityBackend : public ads::IInternetReachabilityBackend {
 public:
  // What a ping's owner sees; the test holds it too and changes the status.
  class FakePing : public ads::IPing {
   public:
    explicit FakePing(std::shared_ptr<ads::PingStatus> status) : _status(std::move(status)) {}
    ads::PingStatus Wait(std::chrono::milliseconds /*timeout*/) override { return *_status; }

   private:
    std::shared_ptr<ads::PingStatus> _status;
  };

  ads::NetworkReachability Reachability() override {
    ++reachabilityAsked;
    return reachability;
  }
  std::unique_ptr<ads::IPing> Ping(const std::string& address) override {
    addresses.push_back(address);
    pings.push_back(std::make_shared<ads::PingStatus>(nextPing));
    return std::make_unique<FakePing>(pings.back());
  }

  ads::NetworkReachability reachability = ads::NetworkReachability::ReachableViaLocalAreaNetwork;
  ads::PingStatus nextPing = ads::PingStatus::Pending;  // how each new ping starts
  int reachabilityAsked = 0;
  std::vector<std::string> addresses;
  std::vector<std::shared_ptr<ads::PingStatus>> pings;
};

}  // namespace hc::testing
