#pragma once
// Told once when the player buys the game free of ads.
namespace hc::ads {

class IDisableAdsListener {
 public:
  virtual ~IDisableAdsListener() = default;
  virtual void OnAdsDisabled() = 0;
};

}  // namespace hc::ads
