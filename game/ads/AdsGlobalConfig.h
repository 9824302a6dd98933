#pragma once
// Global switches of the ad system.
namespace hc::ads {

struct AdsGlobalConfig {
  // The service starts its ad network itself when its scene starts; the boot scene and the
  // managers' creator ask for it anyway, and a second start is ignored.
  bool InitializeOnStart = false;
};

}  // namespace hc::ads
