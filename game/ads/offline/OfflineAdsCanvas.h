#pragma once
// The offline ad network's own canvas, above everything the game draws, kept across scenes. It
// holds the ad on screen (one full-screen ad or form at a time, the banner strip) and gives
// scripts the "ad" command:
//
//   ad close                  closes the full-screen ad as its close button does (early: no reward)
//   ad rewarded               asks the advertising service for a rewarded video
//   ad rewarded-interstitial  asks for a rewarded interstitial (its countdown popup first)
//   ad interstitial [start]   asks for the regular (or the start) interstitial
//   ad display 0|1            shows the display ad of the play (0) or win (1) screen in its place
//   ad hide-display           hides the display ads
//   ad consent accept|decline answers the consent form
//
// The buttons can also be pressed with `click` by their object names (FullScreenAdView,
// ConsentFormView).
//
// A line fails (and the script with it) when there is nothing it can act on.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ads/offline/BannerStripView.h"
#include "game/ads/offline/ConsentFormView.h"
#include "game/ads/offline/FullScreenAdView.h"

namespace hc::engine {
class Transform;
}

namespace hc::ads::offline {

class OfflineAdsCanvas : public engine::Component {
 public:
  static constexpr int kSortOrder = 30000;
  static constexpr const char* kObjectName = "OfflineAdsCanvas";

  // The live canvas, made on first use.
  static OfflineAdsCanvas& Ensure();
  static OfflineAdsCanvas* Current() { return _instance.Get(); }

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool hasFocus) override;

  engine::Transform& Root() { return GetTransform(); }
  FullScreenAdView* FullScreen() const { return _fullScreen.Get(); }
  ConsentFormView* ConsentForm() const { return _consent.Get(); }
  BannerStripView* Banner() const { return _banner.Get(); }
  void SetFullScreen(FullScreenAdView* view) { _fullScreen.Reset(view); }
  void SetConsentForm(ConsentFormView* view) { _consent.Reset(view); }
  void SetBanner(BannerStripView* view) { _banner.Reset(view); }
  // The window going to the background and back.
  void SetFocusListener(std::function<void(bool)> listener) { _focusListener = std::move(listener); }

  static bool RunScriptLine(const std::vector<std::string>& args);

 private:
  engine::Handle<FullScreenAdView> _fullScreen;
  engine::Handle<ConsentFormView> _consent;
  engine::Handle<BannerStripView> _banner;
  std::function<void(bool)> _focusListener;

  static inline engine::Handle<OfflineAdsCanvas> _instance;
};

}  // namespace hc::ads::offline
