#pragma once
// Told when the connection monitor finds the internet back.
namespace hc::ads {

class IInternetConnectionObserver {
 public:
  virtual ~IInternetConnectionObserver() = default;
  virtual void OnInternetConnected() = 0;
};

}  // namespace hc::ads
