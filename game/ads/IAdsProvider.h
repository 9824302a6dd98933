#pragma once
// What the advertising service needs of an ad network: start it, ask whether an ad of a format is
// loaded, show one and hear how it ended. Answers come through the callbacks on the main thread, at
// once or later, each exactly once. A network adapter over an SDK implements it; so does the local
// provider, and tests use a fake.
#include <functional>

#include "game/ads/AdFormat.h"
#include "game/ads/ShowResult.h"

namespace hc::ads {

class IAdsProvider {
 public:
  virtual ~IAdsProvider() = default;
  // `done` hears whether the network came up.
  virtual void Initialize(std::function<void(bool ok)> done) = 0;
  virtual bool IsInitialized() const = 0;
  // An ad of that format is loaded and can be shown now.
  virtual bool IsReady(AdFormat format) const = 0;
  // Shows a loaded ad; `closed` hears the outcome once it is off the screen, or Failed at once when
  // there was nothing to show.
  virtual void Show(AdFormat format, std::function<void(ShowResult)> closed) = 0;
  // The player bought the game free of ads: banners and in-game ads go, nothing more is shown
  // except what the player asks for (rewarded videos).
  virtual void OnAdsDisabled() = 0;
};

}  // namespace hc::ads
