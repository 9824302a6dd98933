#pragma once
// How the boot scene behaves, from the configuration asset "BootstrapperConfig". The asset is
// checked strictly: a field of the wrong type, an unknown field or a limit out of range refuses it,
// so a typo can't silently ship a build that skips the boot or waits for ever.
#include <nlohmann/json_fwd.hpp>

namespace hc::core {

struct BootstrapperConfig {
  static constexpr const char* kAssetName = "BootstrapperConfig";
  static constexpr float kMinAdsWaitSeconds = 0.5f;
  static constexpr float kMaxAdsWaitSeconds = 30.0f;

  // Go to the next scene at once, without starting the ad provider.
  bool _skipBootstrapperScene = false;
  // Wait for the ad provider behind the progress bar rather than invisibly.
  bool _initializeAdsWithFakeLoading = true;
  // Longest real-time wait for the ad provider. Offline or without consent it may never come up,
  // and the game must start anyway; the provider goes on starting in the background.
  float _maxAdsWaitSeconds = 4.0f;

  bool SkipBootstrapperScene() const { return _skipBootstrapperScene; }
  bool InitializeAdsWithFakeLoading() const { return _initializeAdsWithFakeLoading; }
  float MaxAdsWaitSeconds() const { return _maxAdsWaitSeconds; }
};

void FromJson(const nlohmann::json& j, BootstrapperConfig& out);

}  // namespace hc::core
