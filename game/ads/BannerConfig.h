#pragma once
// The banner's layout figures.
namespace hc::ads {

struct BannerConfig {
  // Height in density-independent units assumed until the network reports the banner's own.
  float DefaultBannerDpi = 50.0f;
  // The strip behind the banner is this much taller than the banner, so no game art shows through
  // at its edge.
  float BackHeightMultiplier = 1.15f;
};

}  // namespace hc::ads
