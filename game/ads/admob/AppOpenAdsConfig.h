#pragma once
namespace hc::ads::admob {

// Both off on the desktop: an ad over the game's own start, or over every return to the window,
// is not what a player of a desktop game expects.
struct AppOpenAdsConfig {
  bool showOnStart = false;
  bool showOnAppStateChange = false;
};

}  // namespace hc::ads::admob
