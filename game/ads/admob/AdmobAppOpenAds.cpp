/*
 * Keeps one app-open ad loaded and shows it on start or on a return to the foreground, as
 * configured. Load replaces the held ad and wires its events; closing the ad or failing to present
 * it loads the next one. ShowAdIfAvailable is the one way to the screen and checks the ad's age
 * and the hooks first.
 */
#include "game/ads/admob/AdmobAppOpenAds.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

namespace hc::ads::admob {

AdmobAppOpenAds::AdmobAppOpenAds(IAdmobSdk& sdk, FormatHooks hooks, std::string id, AppOpenAdsConfig config)
    : _sdk(sdk), _hooks(std::move(hooks)), _id(std::move(id)), _config(config) {
  if (_id.empty()) {
    engine::Log::Error("Admob App Open Ad: ad id is null or empty");
    return;
  }
  // Only this first load carries the callback that shows the ad, so later loads just keep one in
  // store.
  Load(_config.showOnStart ? std::function<void()>([this] { ShowAdIfAvailable(); }) : nullptr);
  if (_config.showOnAppStateChange) {
    _listening = true;
    _sdk.SetAppStateListener([this](AppState state) { OnAppStateChanged(state); });
  }
}

AdmobAppOpenAds::~AdmobAppOpenAds() {
  // The listener captures this, so it has to go before the object does; _listening avoids clearing
  // one that was not set here.
  if (_listening) _sdk.SetAppStateListener(nullptr);
  Forget();
}

void AdmobAppOpenAds::Forget() {
  if (_ad) {
    _ad->OnAdFullScreenContentOpened.Disconnect(_opened);
    _ad->OnAdFullScreenContentClosed.Disconnect(_closed);
    _ad->OnAdFullScreenContentFailed.Disconnect(_failed);
    _ad->Destroy();
  }
  _ad.reset();
  _opened = _closed = _failed = 0;
}

void AdmobAppOpenAds::Load(std::function<void()> onLoaded) {
  if (_id.empty()) return;
  Forget();
  // The answer may arrive after this object is gone; the weak pointer expires with it, and the
  // check comes before any member is touched.
  std::weak_ptr<bool> alive = _alive;
  _sdk.LoadAppOpen(_id, _hooks.makeRequest ? _hooks.makeRequest() : AdRequest{},
                   [this, alive, onLoaded = std::move(onLoaded)](std::shared_ptr<IFullScreenAd> ad,
                                                                 std::optional<std::string> error) {
                     if (alive.expired()) return;
                     if (error) {
                       engine::Log::Error("App open ad failed to load with error: " + *error);
                       return;
                     }
                     if (!ad) {
                       engine::Log::Error("App open ad failed to load.");
                       return;
                     }
                     _loadTime = engine::WallClock::Now();
                     _ad = std::move(ad);
                     _closed = _ad->OnAdFullScreenContentClosed.Connect([this] {
                       if (_hooks.setShowing) _hooks.setShowing(false);
                       if (_hooks.anyVideoShown) _hooks.anyVideoShown();
                       Load();
                     });
                     _failed = _ad->OnAdFullScreenContentFailed.Connect([this](const std::string& why) {
                       engine::Log::Error("App open ad failed to present: " + why);
                       if (_hooks.setShowing) _hooks.setShowing(false);
                       Load();
                     });
                     _opened = _ad->OnAdFullScreenContentOpened.Connect([this] {
                       if (_hooks.setShowing) _hooks.setShowing(true);
                     });
                     // Runs last, since it may show the ad at once and the handlers must already
                     // be connected.
                     if (onLoaded) onLoaded();
                   });
}

bool AdmobAppOpenAds::IsAdAvailable() const {
  if (!_ad) return false;
  const std::time_t age = engine::WallClock::Now() - _loadTime;
  // An age of 14399 seconds passes and 14400 does not; a clock set back past the load time gives a
  // negative age, which also fails.
  return age >= 0 && age < kMaxAgeSeconds;
}

void AdmobAppOpenAds::ShowAdIfAvailable() {
  if (!IsAdAvailable()) return;
  // A missing hook stops nothing: no isEnabled counts as enabled, no isBlocked as not blocked.
  if (_hooks.isEnabled && !_hooks.isEnabled()) return;
  if (_hooks.isBlocked && _hooks.isBlocked()) return;
  _ad->Show();
}

void AdmobAppOpenAds::OnAppStateChanged(AppState state) {
  engine::Log::Info(std::string("App State is ") +
                    (state == AppState::Foreground ? "Foreground" : "Background"));
  if (state == AppState::Foreground) ShowAdIfAvailable();
}

}  // namespace hc::ads::admob
