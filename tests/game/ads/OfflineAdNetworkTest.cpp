// The offline ad network as the player meets it, headless: house ads on their own canvas, the
// rewarded count, the close button and the back key, the banner strip, the consent form, and the
// --ads modes.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"
#include "engine/core/Prefs.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdsTemplates.h"
#include "game/ads/ImmersiveAdsCanvas.h"
#include "game/ads/PlaceAdsData.h"
#include "game/ads/admob/AdmobController.h"
#include "game/ads/admob/AdmobImmersive.h"
#include "game/ads/offline/BannerStripView.h"
#include "game/ads/offline/ConsentFormView.h"
#include "game/ads/offline/DisplayAdCard.h"
#include "game/ads/offline/FullScreenAdView.h"
#include "game/ads/offline/OfflineAdNetwork.h"
#include "game/ads/offline/OfflineAdsCanvas.h"
#include "tests/game/ads/AdsFixture.h"

namespace hc::testing {
namespace {

using ads::offline::FullScreenAdView;
using ads::offline::OfflineAdNetwork;
using ads::offline::OfflineAdsCanvas;
using ads::offline::OfflineAdsConfig;
using ads::offline::OfflineAdsMode;

// Quick loads and a short video, so a test plays a whole ad in a few simulated seconds.
OfflineAdsConfig Quick() {
  OfflineAdsConfig config;
  // Starting (0.1 seconds) and a first load (0.2 seconds) both fit well within the one second that
  // Ready() waits.
  config.initLatency = 0.1f;
  config.rewardedSeconds = 3.0f;
  config.interstitialCloseAfter = 2.0f;
  // The list holds pointers into config; a loop over copies would leave the returned latencies as
  // they were.
  for (auto* format : {&config.banner, &config.interstitial, &config.rewarded, &config.rewardedInterstitial,
                       &config.appOpen, &config.display})
    format->latency = 0.2f;
  return config;
}

class OfflineAdNetworkTest : public AdsFixture {
 protected:
  OfflineAdNetworkTest() {
    engine().AddSystem<engine::TweenManager>();
    engine().AddSystem<engine::UiSystem>();
    ads::AdsTemplates::Register();
    // The default for these tests. One that needs other settings calls UseNetwork() again before
    // Ready(), which replaces this factory.
    UseNetwork(Quick(), OfflineAdsMode::Offline);
  }
  void UseNetwork(OfflineAdsConfig config, OfflineAdsMode mode) {
    // Captured by value, since the factory is called later, when the service is made, and the
    // arguments are gone by then.
    ads::AdNetworks::SetFactory([config, mode] {
      auto network = OfflineAdNetwork::Create(config, mode);
      // One network object fills both ports, so the two share its state.
      return ads::AdNetworkPorts{network, network};
    });
  }
  // Started and with every first load answered.
  ads::AdsService& Ready(const std::string& language = "en") {
    ads::AdsService& service = Service(language);
    service.ManualInitialization();
    Seconds(1.0);
    return service;
  }
  FullScreenAdView* Ad() const {
    OfflineAdsCanvas* canvas = OfflineAdsCanvas::Current();
    // Null when there is no canvas and also when no full-screen ad is up, so tests can ask it
    // whether an ad has gone.
    return canvas ? canvas->FullScreen() : nullptr;
  }
  ads::RewardedVideoCallbacks Recording() {
    // onAnyResult is left unset, so heard gets one word for each answered request.
    return {.onSuccess = [this] { heard.push_back("success"); },
            .onFailed = [this] { heard.push_back("failed"); },
            .onSkipped = [this] { heard.push_back("skipped"); }};
  }
  std::vector<std::string> heard;
};

TEST_F(OfflineAdNetworkTest, AWatchedVideoCountsDownPaysAndClosesOnContinue) {
  auto& service = Ready();
  service.ShowRewardedVideo(Recording());
  // The video was loaded during Ready(), so it is up as soon as the request returns, with no frame
  // in between.
  FullScreenAdView* ad = Ad();
  ASSERT_NE(ad, nullptr);
  EXPECT_TRUE(ui::BackKeyGate::IsClaimed()) << "the back key belongs to the ad";
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  EXPECT_TRUE(sound.IsMuted());
  EXPECT_TRUE(ad->CanClose()) << "a rewarded video may be left early";
  // The game's clock stands at scale 0, yet 1.5 of the 3 seconds run off: the countdown goes by
  // unscaled time.
  Seconds(1.5);
  EXPECT_FALSE(ad->Earned());
  EXPECT_NEAR(ad->SecondsLeft(), 1.5f, 0.05f);
  // 1.5 + 1.6 = 3.1 seconds, just past the video's 3. The ad stays up after that until the player
  // presses continue.
  Seconds(1.6);
  EXPECT_TRUE(ad->Earned());
  auto* next = engine::GameObject::Find(FullScreenAdView::kContinueButton);
  ASSERT_NE(next, nullptr);
  ASSERT_TRUE(next->GetComponent<engine::Button>()->Press());
  // The answer comes a frame after the ad closes, not inside the press.
  Frames(2);
  EXPECT_EQ(heard, std::vector<std::string>{"success"});
  EXPECT_EQ(Ad(), nullptr);
  EXPECT_FALSE(ui::BackKeyGate::IsClaimed());
  // Closing has to undo all that opening did: the back key claim, the stopped clock and the mute.
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(sound.IsMuted());
  EXPECT_TRUE(toasts.empty());
}

TEST_F(OfflineAdNetworkTest, TheBackKeyClosesAVideoEarlyForNothing) {
  // The language picks the adapter, and the two report an early close differently: skipped for
  // "en", failed for "ru". The toast follows the answer.
  const struct {
    const char* language;
    const char* heard;
    const char* toast;
  } cases[] = {{"en", "skipped", "video_skipped"}, {"ru", "failed", "video_failed"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    Restart();
    heard.clear();
    toasts.clear();
    // The injected keys below need an input system, and each case begins with a restarted engine.
    engine().AddSystem<engine::InputSystem>();
    auto& service = Ready(c.language);
    service.ShowRewardedVideo(Recording());
    ASSERT_NE(Ad(), nullptr);
    // One of the 3 seconds, so the reward is not earned yet.
    Seconds(1.0);
    engine::InputSystem* keys = engine::InputSystem::Current();
    ASSERT_NE(keys, nullptr);
    keys->Inject(engine::InputEvent::KeyPress(engine::Key::Escape));
    // Press and release go in together as one whole stroke, so Escape isn't left held down.
    keys->Inject(engine::InputEvent::KeyRelease(engine::Key::Escape));
    Frames(3);
    EXPECT_EQ(Ad(), nullptr);
    EXPECT_EQ(heard, std::vector<std::string>{c.heard});
    EXPECT_EQ(toasts, std::vector<std::string>{Localized(c.toast)});
  }
}

TEST_F(OfflineAdNetworkTest, AnInterstitialCanBeClosedOnceItsCloseButtonIsUp) {
  auto& service = Ready();
  service.ShowInterstitial(ads::InterstitialType::Interstitial);
  FullScreenAdView* ad = Ad();
  ASSERT_NE(ad, nullptr);
  EXPECT_FALSE(ad->CanClose());
  // The button's object exists from the start but does not take a press until
  // interstitialCloseAfter, 2 seconds here, has passed.
  auto* close = engine::GameObject::Find(FullScreenAdView::kCloseButton)->GetComponent<engine::Button>();
  EXPECT_FALSE(close->Press()) << "not yet";
  // The script's close goes by the same rule as the player's, so it can't cut an interstitial
  // short.
  EXPECT_FALSE(OfflineAdsCanvas::RunScriptLine({"close"})) << "a script can't either";
  // 2.1 seconds is just past the 2 second wait, and the button found earlier now takes the press.
  Seconds(2.1);
  EXPECT_TRUE(close->Press());
  Frames(1);
  EXPECT_EQ(Ad(), nullptr);
  EXPECT_TRUE(service.AdmobAdapter()->IsBlocked()) << "the pause after an ad";
}

TEST_F(OfflineAdNetworkTest, AScriptReachesTheAdThroughItsCommand) {
  Ready();
  // False stands both for a known command that can't be carried out now and for a word that isn't
  // a command.
  EXPECT_FALSE(OfflineAdsCanvas::RunScriptLine({"close"})) << "nothing to close";
  EXPECT_FALSE(OfflineAdsCanvas::RunScriptLine({"nonsense"}));
  // The command supplies its own callbacks and logs the outcome, which is why the log is checked
  // below and not heard.
  EXPECT_TRUE(OfflineAdsCanvas::RunScriptLine({"rewarded"}));
  ASSERT_NE(Ad(), nullptr);
  EXPECT_TRUE(OfflineAdsCanvas::RunScriptLine({"close"}));
  // The video is closed before its 3 seconds are up, so with the adapter for "en" the logged
  // outcome is Skipped.
  Frames(2);
  EXPECT_TRUE(logs.Contains("ADS: scripted rewarded video Skipped"));
}

TEST_F(OfflineAdNetworkTest, TheBannerStripRunsAcrossTheBottomAtTheBannersHeight) {
  auto& service = Ready();
  OfflineAdsCanvas* canvas = OfflineAdsCanvas::Current();
  ASSERT_NE(canvas, nullptr);
  ads::offline::BannerStripView* strip = canvas->Banner();
  ASSERT_NE(strip, nullptr);
  EXPECT_TRUE(strip->GetGameObject().ActiveInHierarchy());
  // A 960-pixel window is a 640-unit phone: 50 units are 75 pixels.
  EXPECT_EQ(strip->HeightPixels(), 75.0f);
  // The height the service reports has to match the strip on screen, in pixels and not in units.
  EXPECT_EQ(service.AdBannerHeight(), 75.0f);
  const engine::UiRect rect = strip->GetGameObject().GetComponent<engine::RectTransform>()->ScreenRect();
  // Screen y grows upwards from the bottom edge, so a minimum of 0 puts the strip on that edge.
  EXPECT_NEAR(rect.min.y, 0.0f, 0.5f);
  EXPECT_NEAR(rect.Height(), 75.0f, 0.5f);
  EXPECT_NEAR(rect.Width(), 540.0f, 0.5f);

  ads::AdsStaticData::DisableAds();
  Frames(1);
  // Null, not just hidden: switching ads off removes the strip within a frame.
  EXPECT_EQ(canvas->Banner(), nullptr) << "the strip goes for good";
}

TEST_F(OfflineAdNetworkTest, ADisplayCardShowsInItsPlaceAndCountsClicks) {
  auto& service = Ready();
  ads::PlaceAdsData* place = ads::ImmersiveAdsCanvas::Instance().Place(0);
  ASSERT_NE(place, nullptr);
  ads::admob::AdmobImmersive* slot = service.GetAdmobImmersive(0);
  ASSERT_NE(slot, nullptr);
  // The slot got its ad while Ready() waited, so the show call below has something to place at
  // once.
  ASSERT_NE(slot->inGameAd, nullptr) << "preloaded";
  int clicks = 0;
  slot->OnClickAction = [&] { ++clicks; };
  ASSERT_TRUE(service.ShowImmersive2DLocal(place, 0, ads::ImmersiveAdType::DisplayCanvas, {}, {}, {1, 1, 1},
                                           &place->PlaceAds->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                           {0.5f, 0.5f}, {}));
  // Looked for under the place's own object, which proves that the card was attached there and not
  // left on the ads' canvas.
  auto* card = place->PlaceAds->GetGameObject().GetComponentInChildren<ads::offline::DisplayAdCard>();
  ASSERT_NE(card, nullptr) << "the card sits in the place";
  EXPECT_TRUE(card->GetGameObject().ActiveInHierarchy());
  EXPECT_FLOAT_EQ(card->AspectRatio(), 1.2f);
  auto* frame = card->GetGameObject().GetComponentInChildren<engine::Button>();
  ASSERT_NE(frame, nullptr);
  // A press on the card has to travel through the network's ad to the slot's OnClickAction.
  ASSERT_TRUE(frame->Press());
  EXPECT_EQ(clicks, 1);
  service.HideAllImmersive(false);
  // Gives the removal a frame to take effect before the place is searched again.
  Frames(1);
  EXPECT_EQ(place->PlaceAds->GetGameObject().GetComponentInChildren<ads::offline::DisplayAdCard>(), nullptr);
}

TEST_F(OfflineAdNetworkTest, UnfilledLoadsFailEveryRewardedVideo) {
  // Has to come before Ready(), because the service gets its network from the factory in place at
  // that time.
  UseNetwork(Quick(), OfflineAdsMode::Unfilled);
  auto& service = Ready();
  // Starting succeeds even though no load is ever filled; the two are separate outcomes.
  EXPECT_TRUE(service.IsInitialized());
  service.ShowRewardedVideo(Recording());
  // With nothing loaded, the failure is answered inside the call.
  EXPECT_EQ(heard, std::vector<std::string>{"failed"});
  EXPECT_EQ(Ad(), nullptr);
  EXPECT_EQ(OfflineAdsCanvas::Current()->Banner(), nullptr);
  // At least one and not exactly one, since a failed load is tried again later.
  EXPECT_GE(logs.Count("Rewarded ad failed to load with error: No fill."), 1);
}

TEST_F(OfflineAdNetworkTest, AnOffNetworkNeverStarts) {
  UseNetwork(Quick(), OfflineAdsMode::Off);
  auto& service = Ready();
  // With Ready()'s second that makes 6 seconds, against a start that takes 0.1 in the other modes.
  Seconds(5.0);
  EXPECT_FALSE(service.IsInitialized());
  service.ShowRewardedVideo(Recording());
  EXPECT_EQ(heard, std::vector<std::string>{"failed"});
}

TEST_F(OfflineAdNetworkTest, AConsentFormHoldsTheAdsBackUntilAnswered) {
  OfflineAdsConfig config = Quick();
  config.consentRequired = true;
  UseNetwork(config, OfflineAdsMode::Offline);
  auto& service = Ready();
  ads::offline::ConsentFormView* form = OfflineAdsCanvas::Current()->ConsentForm();
  ASSERT_NE(form, nullptr);
  // Ready() has already waited a second, long enough to start without a form, so it is the open
  // form that holds the start back.
  EXPECT_FALSE(service.IsInitialized());
  EXPECT_TRUE(ui::BackKeyGate::IsClaimed());
  ASSERT_TRUE(OfflineAdsCanvas::RunScriptLine({"consent", "accept"}));
  // Starting and the first loads begin only after the answer, so they need their time again.
  Seconds(1.0);
  EXPECT_TRUE(service.IsInitialized());
  EXPECT_TRUE(service.CanChangePrivacyOptions()) << "the answer can be changed in the settings";

  // The answer is kept: the next run asks no more.
  engine::Prefs::Save();
  Restart();
  engine().AddSystem<engine::UiSystem>();
  auto& again = Ready();
  EXPECT_TRUE(again.IsInitialized());
  // The factory still asks for consent, so a missing form can only mean that the stored answer was
  // found.
  EXPECT_EQ(OfflineAdsCanvas::Current()->ConsentForm(), nullptr);
}

TEST(OfflineAdsConfigTest, BadSettingsAreRefusedLikeAnyContent) {
  // Each case holds one fault: a number out of range, a value of the wrong type, a format name
  // that doesn't exist, or a top level that isn't an object.
  const char* cases[] = {
      R"({"formats": {"rewarded": {"fill": 1.5}}})",
      R"({"formats": {"banner": {"latency": -1}}})",
      R"({"formats": {"display": {"failToPresent": "often"}}})",
      R"({"formats": {"video": {"fill": 1}}})",
      R"({"formats": [1, 2]})",
      R"({"formats": {"interstitial": 3}})",
      R"({"rewardedSeconds": 0})",
      R"({"rewardedSeconds": 1e30})",
      R"({"bannerHeightDp": 5})",
      R"({"consentRequired": "yes"})",
      R"([1, 2, 3])",
  };
  for (const char* text : cases) {
    engine::LogCapture capture;
    // A new scope for each case, so one refusal can't count for the next text.
    engine::ConfigScope scope("ads/offline.json");
    OfflineAdsConfig config;
    // Bad content is reported through the surrounding scope, not by a return value, so a caller
    // has to ask Refused() afterwards.
    FromJson(nlohmann::json::parse(text), config);
    EXPECT_TRUE(scope.Refused()) << text;
  }
  engine::ConfigScope scope("ads/offline.json");
  OfflineAdsConfig config;
  FromJson(nlohmann::json::parse(
               R"({"formats": {"rewarded": {"fill": 0.5, "latency": 2}}, "rewardedSeconds": 30})"),
           config);
  EXPECT_FALSE(scope.Refused());
  // 0.5, 2 and 30 are exact as floats, so plain equality holds.
  EXPECT_EQ(config.rewarded.fill, 0.5f);
  EXPECT_EQ(config.rewarded.latency, 2.0f);
  EXPECT_EQ(config.rewardedSeconds, 30.0f);
}

TEST(OfflineAdsConfigTest, TheShippedSettingsLoad) {
  // These tests have no fixture, so this one makes its own engine before it loads the settings.
  engine::Engine engine;
  EXPECT_TRUE(OfflineAdNetwork::LoadConfig().has_value());
}

}  // namespace
}  // namespace hc::testing
