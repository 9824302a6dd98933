/*
 * Runs the ad network's own screen layer and lets input scripts drive it. Ensure builds a canvas
 * when no live one is known; Awake makes the first canvas the shared _instance and registers the
 * ad command. Script lines then reach the static RunScriptLine, which looks up that instance for
 * the views on screen or goes through AdsService for new ads. The shared instance takes the
 * command back when it is destroyed.
 */
#include "game/ads/offline/OfflineAdsCanvas.h"

#include <utility>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/AdsService.h"
#include "game/ads/ImmersiveAdsCanvas.h"
#include "game/ads/PlaceAdsData.h"
#include "game/ads/offline/ConsentFormView.h"
#include "game/ads/offline/FullScreenAdView.h"

namespace hc::ads::offline {
namespace {

// The outcome is captured as a bare pointer, which holds because each use passes a string literal;
// the callbacks may run long after this function has returned.
RewardedVideoCallbacks ScriptedCallbacks() {
  auto say = [](const char* outcome) {
    return [outcome] { engine::Log::Info(std::string("ADS: scripted rewarded video ") + outcome); };
  };
  return {.onSuccess = say("Finished"), .onFailed = say("Failed"), .onSkipped = say("Skipped")};
}

}  // namespace

// _instance is set in Awake, not here, so a repeated call finds the canvas only once Awake has run
// on it.
OfflineAdsCanvas& OfflineAdsCanvas::Ensure() {
  if (OfflineAdsCanvas* live = _instance.Get()) return *live;
  engine::GameObject& object = engine::UiFactory::CreateCanvas(kObjectName, kSortOrder);
  auto& canvas = object.AddComponent<OfflineAdsCanvas>();
  return canvas;
}

void OfflineAdsCanvas::Awake() {
  if (!_instance) _instance.Reset(this);
  engine::GameObject::DontDestroyOnLoad(GetGameObject());
  engine::InputScript::RegisterCommand("ad", RunScriptLine);
}

// Destroying a second canvas must not take the command away from the shared one.
void OfflineAdsCanvas::OnDestroy() {
  if (_instance.Get() == this) engine::InputScript::UnregisterCommand("ad");
}

void OfflineAdsCanvas::OnApplicationFocus(bool hasFocus) {
  if (_focusListener) _focusListener(hasFocus);
}

// Returns true once the request has been handed on, which does not mean that an ad came up. args
// starts at the verb, so "ad display 1" arrives as {display, 1}. Word counts are checked too, so
// "display 1 2" matches no branch.
bool OfflineAdsCanvas::RunScriptLine(const std::vector<std::string>& args) {
  OfflineAdsCanvas* canvas = _instance.Get();
  const std::string verb = args.empty() ? std::string() : args[0];
  if (verb == "close" && args.size() == 1) {
    FullScreenAdView* view = canvas ? canvas->FullScreen() : nullptr;
    if (!view || !view->CanClose()) {
      engine::Log::Error("ad close: no ad on screen that can be closed");
      return false;
    }
    view->Close();
    return true;
  }
  if (verb == "consent" && args.size() == 2 && (args[1] == "accept" || args[1] == "decline")) {
    ConsentFormView* form = canvas ? canvas->ConsentForm() : nullptr;
    if (!form) {
      engine::Log::Error("ad consent: no consent form on screen");
      return false;
    }
    form->Answer(args[1] == "accept");
    return true;
  }
  // Close and consent above act on the canvas's own views; the verbs from here on need the
  // service.
  AdsService* service = AdsService::Current();
  if (!service) {
    engine::Log::Error("ad: no advertising service in this run");
    return false;
  }
  if (verb == "rewarded" && args.size() == 1) {
    service->ShowRewardedVideo(ScriptedCallbacks());
    return true;
  }
  if (verb == "interstitial" && (args.size() == 1 || (args.size() == 2 && args[1] == "start"))) {
    // The check above admits a second word only if it is "start", so the count alone picks the
    // type.
    service->ShowInterstitial(args.size() == 2 ? InterstitialType::InterstitialStart
                                               : InterstitialType::Interstitial);
    return true;
  }
  if (verb == "rewarded-interstitial" && args.size() == 1) {
    service->ShowRewardedInterstitialAd(
        {.userEarnedReward = [] { engine::Log::Info("ADS: scripted rewarded interstitial paid"); },
         .userCanceledAd = [] { engine::Log::Info("ADS: scripted rewarded interstitial cancelled"); },
         .adNotAvailable = [] { engine::Log::Info("ADS: scripted rewarded interstitial not available"); }});
    return true;
  }
  if (verb == "display" && args.size() == 2 && (args[1] == "0" || args[1] == "1")) {
    const int index = args[1][0] - '0';
    // Instance is called only when a canvas is awake or can be found in the scene; otherwise place
    // is null and the line fails below.
    PlaceAdsData* place = ImmersiveAdsCanvas::IsAwake() || engine::FindObjectOfType<ImmersiveAdsCanvas>()
                              ? ImmersiveAdsCanvas::Instance().Place(index)
                              : nullptr;
    if (!place || !place->PlaceAds) {
      engine::Log::Error("ad display: no place " + args[1] + " for display ads");
      return false;
    }
    // Shown now, or as soon as it has loaded.
    service->ShowImmersive2DLocal(place, index, ImmersiveAdType::DisplayCanvas, {}, {}, glm::vec3(1.0f),
                                  &place->PlaceAds->GetTransform(), glm::vec2(0.5f), glm::vec2(0.5f),
                                  glm::vec2(0.5f), {});
    return true;
  }
  if (verb == "hide-display" && args.size() == 1) {
    service->HideAllImmersive(false);
    return true;
  }
  engine::Log::Error(
      "ad: expected close, rewarded, rewarded-interstitial, interstitial [start], display 0|1, hide-display "
      "or "
      "consent accept|decline");
  return false;
}

}  // namespace hc::ads::offline
