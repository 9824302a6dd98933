/*
 * Runs one display-ad slot from request to removal. Show places and reveals a loaded ad of the
 * right form; otherwise it calls Request and repeats itself from the load callback. The loader's
 * answers arrive in OnLoaded or OnLoadFailed, filtered by a liveness token and a generation
 * number. Animations run as a single host routine, so starting one stops the other, and Hide
 * returns the slot to empty and cancels a waiting show.
 */
#include "game/ads/admob/AdmobImmersive.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/IAdsServiceHost.h"
#include "game/ads/PlaceAdsData.h"
#include "game/ads/admob/IAdmobSdk.h"

namespace hc::ads::admob {

AdmobImmersive::AdmobImmersive(int index, ImmersiveData data, IAdmobSdk& sdk, IAdsServiceHost& host,
                               FormatHooks hooks)
    : Index(index), _data(std::move(data)), _sdk(sdk), _host(host), _hooks(std::move(hooks)) {}

AdmobImmersive::~AdmobImmersive() {
  // The routine works on this slot's members, so it is stopped before they are destroyed.
  _host.StopHostRoutine(_animation);
  if (inGameAd) inGameAd->Destroy();
}

void AdmobImmersive::DropGoneAd() {
  if (!inGameAd || !inGameAd->IsGone()) return;
  // Placed in a scene that has since unloaded, it went with it: a new one is loaded on demand.
  engine::Log::Info(fmt::format("ZAVADIRA: Immersive inGameAd went with its scene= {0}", Index));
  inGameAd.reset();
  isImmersiveVisible = false;
}

void AdmobImmersive::Request(ImmersiveAdType type, std::function<void()> onLoaded) {
  DropGoneAd();
  // During a load only the callback is replaced, so the last caller wins and the new type is not
  // applied yet. If that callback is a Show for the other form, it finds the wrong type after the
  // load, calls Request again and gets its own ad.
  if (isImmersiveStartLoaded) {
    engine::Log::Info("ZAVADIRA: Immersive ad is processing load");
    onEndLoadedAction = std::move(onLoaded);
    return;
  }
  // onLoaded is neither stored nor run here. Show does not depend on it, as it calls Request only
  // when the ad is missing or of the other form.
  if (inGameAd && immersiveInGameAdType == type) {
    engine::Log::Info("ZAVADIRA: Immersive ad has already been uploaded");
    return;
  }
  immersiveInGameAdType = type;
  if (!Enabled()) {
    engine::Log::Error(fmt::format("ZAVADIRA: Immersive NOT REQUIRED ({0}).", "ads disabled"));
    return;
  }
  if (inGameAd) {  // of the other form: it goes for the one asked for
    inGameAd->Destroy();
    inGameAd.reset();
    isImmersiveVisible = false;
  }
  const auto [w, h] = RatioOf(_data._typeAspectRatio, _data._customRatio);
  // The old loader may be the one whose answer got us here: it goes with the next request.
  _retiredLoader = std::move(_loader);
  _loader = _sdk.CreateDisplayAdLoader(_data._immersiveIDAndroid, type, w, h);
  onEndLoadedAction = std::move(onLoaded);
  Load();
  engine::Log::Info(fmt::format("ZAVADIRA: Start REQUIRED ({0}).", Index));
}

void AdmobImmersive::Load() {
  if (isImmersiveStartLoaded || !_loader) return;
  isImmersiveStartLoaded = true;
  std::weak_ptr<bool> alive = _alive;
  // Answers of a loader this slot has since replaced are not for it.
  const int generation = ++_loadGeneration;
  // Example: the first loader has generation 1. After it has answered, a new request raises
  // _loadGeneration to 2, and a late answer still carrying 1 is dropped.
  _loader->OnAdLoaded.Connect([this, alive, generation](std::shared_ptr<IDisplayAd> ad) {
    if (!alive.expired() && generation == _loadGeneration) OnLoaded(std::move(ad));
  });
  _loader->OnAdLoadFailed.Connect([this, alive, generation](const std::string& message) {
    if (!alive.expired() && generation == _loadGeneration) OnLoadFailed(message);
  });
  _loader->OnAdClicked.Connect([this, alive] {
    if (alive.expired()) return;
    if (OnClickAction) OnClickAction();
    engine::Log::Info(fmt::format("ZAVADIRA: Immersive in-game display ad click recorded: {0}", Index));
  });
  _loader->LoadAd(_hooks.makeRequest ? _hooks.makeRequest() : AdRequest{});
}

// Hide does not cancel a load in progress. An ad that arrives after it is still kept for the next
// show, but nothing shows it, because Hide has cleared the callback.
void AdmobImmersive::OnLoaded(std::shared_ptr<IDisplayAd> ad) {
  engine::Log::Info(fmt::format("ZAVADIRA: Immersive LoadAd SUCCESS= {0}", Index));
  if (!ad) {
    OnLoadFailed("no ad");
    return;
  }
  if (inGameAd) inGameAd->Destroy();
  inGameAd = std::move(ad);
  inGameAd->DontDestroyOnLoad();
  // Cleared before the callback runs, which may call Request again; with the flag still set, that
  // request would only replace the callback and load nothing.
  isImmersiveStartLoaded = false;
  // The place first, so a show waiting for this load puts the ad where it asked, on top of it.
  if (PlaceAdsData* data = place.Get()) AttachPlace(data);
  // Moved out before it is called, so a Request made inside can store its own callback without
  // destroying the one that is running.
  auto loaded = std::exchange(onEndLoadedAction, nullptr);
  if (loaded) loaded();
  // An OnShowAction that no show used during the callback is dropped and does not carry over to a
  // later show.
  OnShowAction = nullptr;
}

void AdmobImmersive::AttachPlace(PlaceAdsData* data) {
  if (!data || !inGameAd) return;
  place.Reset(data);
  const float ratio = inGameAd->AspectRatio();
  data->SetAspectRatio(ratio);
  if (engine::RectTransform* ads = data->PlaceAds.Get()) inGameAd->SetParent(&ads->GetTransform());
  // One factor serves x and y, so the ad keeps its proportions; z stays 1.
  const float scale = data->GetScaleBackX(ratio);
  inGameAd->SetLocalScale(glm::vec3(scale, scale, 1.0f));
  engine::Log::Info(fmt::format("ZAVADIRA: Immersive ({0}) inGameAd ratio = {1}", Index, ratio));
}

void AdmobImmersive::OnLoadFailed(const std::string& message) {
  // A waiting show is cancelled with its callback. There is no retry here; clearing the loading
  // flag lets the next Request load again.
  onEndLoadedAction = nullptr;
  isImmersiveStartLoaded = false;
  isImmersiveVisible = false;
  if (PlaceAdsData* data = place.Get(); data && !_data._isCustomShow)
    data->ShowAnimationObject(false, false, false);
  engine::Log::Error("ZAVADIRA: Immersive LoadAd FAILED: " + message);
}

bool AdmobImmersive::Show(const ImmersiveShowRequest& request) {
  DropGoneAd();
  if (!inGameAd || immersiveInGameAdType != request.type) {
    // Stored before the request so that OnLoaded can attach the arriving ad to it.
    if (request.place) place.Reset(request.place);
    // Shown as soon as it arrives, where it was asked for, unless the place or parent went meanwhile.
    engine::Handle<PlaceAdsData> placeHandle(request.place);
    engine::Handle<engine::Transform> parentHandle(request.parent);
    const bool hadParent = request.parent != nullptr;
    std::weak_ptr<bool> alive = _alive;
    // The raw pointers in the copied request may be stale by the time this runs, so both are
    // replaced from the handles. A parent that has gone cancels the show; a place that has gone
    // becomes null and the show continues without it.
    Request(request.type, [this, alive, request, placeHandle, parentHandle, hadParent] {
      if (alive.expired()) return;
      if (hadParent && !parentHandle) return;
      ImmersiveShowRequest again = request;
      again.place = placeHandle.Get();
      again.parent = parentHandle.Get();
      Show(again);
    });
    return false;
  }
  if (request.place) AttachPlace(request.place);
  // Comes after AttachPlace, so an explicit parent wins over the place's own.
  if (request.parent) inGameAd->SetParent(request.parent);
  if (request.local) {
    inGameAd->SetLocalPosition(request.position);
    inGameAd->SetLocalRotation(request.rotation);
  } else {
    inGameAd->SetPosition(request.position);
    inGameAd->SetRotation(request.rotation);
  }
  if (request.canvasLayout) {
    inGameAd->SetAnchorMax(request.anchorMax);
    inGameAd->SetAnchorMin(request.anchorMin);
    inGameAd->SetPivot(request.pivot);
    inGameAd->SetAnchoredPosition3D(request.anchoredPosition3D);
  }
  // Applied last, so the request's scale replaces the one AttachPlace computed.
  inGameAd->SetLocalScale(request.scale);
  MakeVisible(glm::vec3(0.0f));
  // True means the ad was placed and handed to MakeVisible; isImmersiveVisible tells whether it is
  // really up.
  return true;
}

void AdmobImmersive::MakeVisible(const glm::vec3& angle) {
  if (!Enabled() || !inGameAd) return;
  baseAngel = angle;
  // Set before ShowAd and taken back below if the ad refuses to show.
  isImmersiveVisible = true;
  const bool shown = inGameAd->ShowAd();
  engine::Log::Info(fmt::format("ZAVADIRA. ShowAd result {0}. ({1})", shown ? "True" : "False", Index));
  if (!shown) {
    isImmersiveVisible = false;
    return;
  }
  // Runs for one show only: it is emptied before the call, so the action may set a new one for the
  // next show.
  auto onShow = std::exchange(OnShowAction, nullptr);
  if (onShow) onShow();
  if (PlaceAdsData* data = place.Get(); data && !_data._isCustomShow)
    data->ShowAnimationObject(true, false, false);
  if (AnimationsOn()) {
    StopAnimation();
    _animation = _host.StartHostRoutine(ShowAnimation(_alive));
  }
}

void AdmobImmersive::StopAnimation() {
  _host.StopHostRoutine(_animation);
}

engine::Routine AdmobImmersive::ShowAnimation(std::weak_ptr<bool> alive) {
  while (!alive.expired()) {
    // Alternates the place's animations 0 and 1. With a _delay of 2, each one plays until it
    // signals, then 2 seconds pass before the other starts.
    for (int index : {0, 1}) {
      PlaceAdsData* data = place.Get();
      if (!data) co_return;
      // Cleared before PlayAnimation, so a signal given at once is not lost. If the place goes,
      // the wait ends too, and the next pass finds no place and finishes the routine.
      _signalled = false;
      data->PlayAnimation(index, [this, alive] {
        if (!alive.expired()) _signalled = true;
      });
      while (!alive.expired() && !_signalled && place) co_await engine::NextFrame{};
      if (alive.expired()) co_return;
      co_await engine::WaitForSeconds{_data._delay};
    }
  }
}

void AdmobImmersive::StartAnimation(int index, float delay, std::function<void()> action) {
  if (!AnimationsOn()) return;
  // Replaces the looping show animation, which does not resume afterwards; only MakeVisible starts
  // it again.
  StopAnimation();
  _animation = _host.StartHostRoutine(OneAnimation(index, delay, std::move(action), _alive));
}

engine::Routine AdmobImmersive::OneAnimation(int index, float delay, std::function<void()> action,
                                             std::weak_ptr<bool> alive) {
  // Without a place the animation is skipped, but the delay and the action still follow.
  if (PlaceAdsData* data = place.Get()) {
    _signalled = false;
    data->PlayAnimation(index, [this, alive] {
      if (!alive.expired()) _signalled = true;
    });
    while (!alive.expired() && !_signalled && place) co_await engine::NextFrame{};
  }
  if (alive.expired()) co_return;
  co_await engine::WaitForSeconds{delay};
  // The slot may have gone during the delay, and then the action is dropped.
  if (alive.expired()) co_return;
  if (action) action();
}

void AdmobImmersive::Hide(bool isForce) {
  // Without force, an ad that is loaded but not visible is kept for the next show; the place, the
  // animation and the callbacks below are reset either way.
  if (isForce || isImmersiveVisible) {
    if (inGameAd) {
      // Tweens are killed first, as they would otherwise go on driving an object that is being
      // destroyed.
      if (engine::Object* target = inGameAd->TweenTarget()) engine::Tweens::KillTarget(target);
      inGameAd->Destroy();
      inGameAd.reset();
      engine::Log::Info(fmt::format("ZAVADIRA: Immersive inGameAd destroyed= {0}", Index));
    }
    isImmersiveVisible = false;
  }
  if (PlaceAdsData* data = place.Get()) {
    data->ShowAnimationObject(false, _data._isCustomShow, false);
    data->ResetAnimation();
  }
  StopAnimation();
  onEndLoadedAction = nullptr;
  OnShowAction = nullptr;
}

}  // namespace hc::ads::admob
