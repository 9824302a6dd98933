#pragma once
// The two interstitials: the regular one and the one of the run's start, each its own ad unit.
namespace hc::ads {

enum class InterstitialType : int {
  Interstitial = 0,
  InterstitialStart = 1,
};

}  // namespace hc::ads
