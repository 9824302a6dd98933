/*
 * Keeps a rewarded video in stock and turns each showing into one result. Request loads a video,
 * ShowRewardedVideo registers the callbacks and puts it up, the video's events settle the result,
 * and Deliver passes it on and asks for the next load. _loading, _video and _shown together keep a
 * second load from starting, while _alive lets answers and routines that outlast the object stop
 * before touching it.
 */
#include "game/ads/admob/AdmobRewardedAds.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/ads/IAdsServiceHost.h"
#include "game/ads/admob/IAdmobSdk.h"

namespace hc::ads::admob {

AdmobRewardedAds::AdmobRewardedAds(IAdmobSdk& sdk, IAdsServiceHost& host, FormatHooks hooks, std::string id,
                                   RewardedAdsConfig config)
    : _sdk(sdk), _host(host), _hooks(std::move(hooks)), _id(std::move(id)), _config(std::move(config)) {
  Request();
}

AdmobRewardedAds::~AdmobRewardedAds() {
  _host.StopHostRoutine(_delayedReload);
  Forget();
}

void AdmobRewardedAds::Forget() {
  if (_video) {
    _video->OnAdFullScreenContentOpened.Disconnect(_opened);
    _video->OnAdFullScreenContentClosed.Disconnect(_closed);
    _video->OnAdFullScreenContentFailed.Disconnect(_failed);
    _video->Destroy();
  }
  _video.reset();
  _opened = _closed = _failed = 0;
  // Request returns early while a video is held or shown, so both have to be cleared here before
  // the next load can start.
  _shown = false;
}

void AdmobRewardedAds::Request() {
  if (_id.empty() || _loading) return;
  // A video on screen is not swapped from under the player; the next load follows its outcome.
  if (_shown) return;
  if (_video) return;  // one is ready
  _loading = true;
  std::weak_ptr<bool> alive = _alive;
  _sdk.LoadRewarded(_id, _hooks.makeRequest ? _hooks.makeRequest() : AdRequest{},
                    [this, alive](std::shared_ptr<IFullScreenAd> ad, std::optional<std::string> error) {
                      if (alive.expired()) return;
                      // Cleared before the error and empty checks, because a flag left set would
                      // make every later Request return at once.
                      _loading = false;
                      if (error) {
                        engine::Log::Error("Rewarded ad failed to load with error: " + *error);
                        // At most one retry waits at a time; a failure that arrives while one is
                        // running adds no second.
                        if (!_host.IsHostRoutineRunning(_delayedReload))
                          _delayedReload = _host.StartHostRoutine(ReloadLater(_alive));
                        return;
                      }
                      if (!ad) {
                        engine::Log::Error("Rewarded ad failed to load.");
                        return;
                      }
                      engine::Log::Info("Rewarded ad loaded.");
                      _video = std::move(ad);
                      _opened = _video->OnAdFullScreenContentOpened.Connect([this] { OnOpened(); });
                      _closed = _video->OnAdFullScreenContentClosed.Connect([this] { OnClosed(); });
                      _failed = _video->OnAdFullScreenContentFailed.Connect(
                          [this](const std::string& message) { OnFailedToPresent(message); });
                    });
}

// The weak pointer is a by-value parameter, so it is kept in the coroutine's own frame and can be
// checked after the wait even if the object is gone.
engine::Routine AdmobRewardedAds::ReloadLater(std::weak_ptr<bool> alive) {
  co_await engine::WaitForSecondsRealtime{kRetrySeconds};
  if (alive.expired()) co_return;
  Request();
}

void AdmobRewardedAds::ShowRewardedVideo(RewardedVideoCallbacks callbacks) {
  // A refused request stops here, before it can change the state of a showing under way.
  if (!_request.Begin(std::move(callbacks))) return;
  if (!_video || _shown || !_video->CanShowAd()) {
    Deliver(ShowResult::Failed);
    return;
  }
  _shown = true;
  _wasCurrentVideoRewarded = false;
  // Only this showing's reward counts: a late one from a video already closed pays nothing.
  const int showing = ++_showing;
  _video->Show([this, alive = std::weak_ptr<bool>(_alive), showing] {
    // The number rejects a reward from showing 1 once showing 2 has begun. _shown covers the time
    // between, when video 1 is already forgotten but the number is still 1.
    if (!alive.expired() && showing == _showing && _shown) _wasCurrentVideoRewarded = true;
  });
}

void AdmobRewardedAds::OnOpened() {
  if (_hooks.setShowing) _hooks.setShowing(true);
  _wasCurrentVideoRewarded = false;
}

void AdmobRewardedAds::OnClosed() {
  if (_hooks.setShowing) _hooks.setShowing(false);
  // Read before the flag is reset; from here on the result travels as a value, since Forget and
  // the reset wipe the state it came from.
  const ShowResult result = _wasCurrentVideoRewarded ? ShowResult::Finished : ShowResult::Skipped;
  _wasCurrentVideoRewarded = false;
  // The closed video is spent; its events must not answer another request.
  Forget();
  _host.StartHostRoutine(DeliverNextFrame(result, _alive));
}

void AdmobRewardedAds::OnFailedToPresent(const std::string& message) {
  engine::Log::Error("Rewarded ad failed to show with error: " + message);
  // The player saw no video: the request fails now instead of waiting for a close that never
  // comes and ignoring every later request.
  if (_hooks.setShowing) _hooks.setShowing(false);
  _wasCurrentVideoRewarded = false;
  Forget();
  // Answered within this call, whereas a normal close waits for the next frame.
  Deliver(ShowResult::Failed);
}

engine::Routine AdmobRewardedAds::DeliverNextFrame(ShowResult result, std::weak_ptr<bool> alive) {
  co_await engine::NextFrame{};
  if (alive.expired()) co_return;
  Deliver(result);
}

void AdmobRewardedAds::Deliver(ShowResult result) {
  // The callbacks run by the request may destroy this object, so a weak pointer taken beforehand
  // tells whether members may still be used afterwards.
  std::weak_ptr<bool> alive = _alive;
  _request.Deliver(result, _config, _hooks.anyVideoShown);
  if (alive.expired()) return;
  // Comes after the callbacks; when a video was just closed or failed, Forget has already emptied
  // its place and this loads the replacement.
  Request();
}

}  // namespace hc::ads::admob
