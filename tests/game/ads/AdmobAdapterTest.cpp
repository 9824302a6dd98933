// The AdMob adapter's formats beyond the rewarded video: interstitials, the app-open ad, the
// rewarded interstitial and its countdown, in-game display ads, and what "ads disabled" takes away.
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/WallClock.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsTemplates.h"
#include "game/ads/ImmersiveAdsCanvas.h"
#include "game/ads/PlaceAdsData.h"
#include "game/ads/RewardedInterAdPopup.h"
#include "game/ads/admob/AdmobBannerController.h"
#include "game/ads/admob/AdmobController.h"
#include "game/ads/admob/AdmobImmersive.h"
#include "game/ads/elements/AnimationObject.h"
#include "tests/game/ads/AdsFixture.h"

namespace hc::testing {
namespace {

using ads::InterstitialType;

// Adds tweens and the ad templates to the common ads fixture. The fake SDK answers only when a
// test tells it to: Fill completes a waiting load, while Open, Earn and Close play the part of the
// network, so the order of events is the test's own.
class AdmobAdapterTest : public AdsFixture {
 protected:
  AdmobAdapterTest() {
    engine().AddSystem<engine::TweenManager>();
    ads::AdsTemplates::Register();
  }
  // The clock source is global, and one test installs a lambda that refers to a local variable.
  // Without the reset, later tests would read a variable that no longer exists. The base class is
  // torn down after this, with the source already cleared.
  ~AdmobAdapterTest() override { engine::WallClock::SetSource(nullptr); }
};

TEST_F(AdmobAdapterTest, AnInterstitialIsShownOnlyWhenLoadedAndSaysWhichOne) {
  auto& service = Started();
  // Asked for before any load has been filled: the call must end in a logged error, not in a show.
  service.ShowInterstitial(InterstitialType::Interstitial);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "ADS: Start Interstitial is null or not yet loaded."));
  ASSERT_EQ(admob->Pending(FakeAdmobSdk::Interstitial), 2) << "the regular one and the start one";
  // Loads are filled in the order they were requested, so the first ad is the regular one and the
  // second the start one. The show counts below would be reversed if the requests changed places.
  auto regular = admob->Fill(FakeAdmobSdk::Interstitial);
  auto start = admob->Fill(FakeAdmobSdk::Interstitial);

  // Cleared so that the message checked below can come only from the next call.
  logs.Clear();
  service.ShowInterstitial(InterstitialType::InterstitialStart);
  EXPECT_EQ(start->shows, 1);
  EXPECT_EQ(regular->shows, 0);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Info, "ADS: Start Interstitial Start"));
  // Game time stops when the ad opens and runs again when it closes; a missed close would leave
  // the game frozen.
  start->Open();
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  start->Close();
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(admob->Pending(FakeAdmobSdk::Interstitial), 0) << "the start one is not loaded again";
  EXPECT_TRUE(service.AdmobAdapter()->IsBlocked());
}

TEST_F(AdmobAdapterTest, TheTwoPressWaitNeedsTwoFrames) {
  auto& service = Started();
  auto regular = admob->Fill(FakeAdmobSdk::Interstitial);
  // The start ad is filled as well, so that the one request pending after the close can only be
  // the next regular ad.
  admob->Fill(FakeAdmobSdk::Interstitial);
  service.ShowInterstitial(InterstitialType::Interstitial);
  regular->Open();
  regular->Close();
  ASSERT_EQ(admob->Pending(FakeAdmobSdk::Interstitial), 1) << "the next regular one";
  auto next = admob->Fill(FakeAdmobSdk::Interstitial);
  Seconds(21.0);
  ads::admob::AdmobController& adapter = *service.AdmobAdapter();
  EXPECT_TRUE(adapter.IsBlocked()) << "time alone does not end the wait";
  // Two presses that land in one frame count once.
  input.Inject(engine::InputEvent::Down({10.0f, 10.0f}));
  // The last argument is the pointer index: a second finger, so both presses are separate events
  // within the same frame.
  input.Inject(engine::InputEvent::Down({20.0f, 20.0f}, 1));
  Frames(1);
  input.Inject(engine::InputEvent::Up({10.0f, 10.0f}));
  input.Inject(engine::InputEvent::Up({20.0f, 20.0f}, 1));
  Frames(2);
  EXPECT_TRUE(adapter.IsBlocked());
  // The frame with two fingers counted as the first press and this tap is the second. Together
  // with the time already passed, that ends the wait.
  Tap();
  Frames(2);
  EXPECT_FALSE(adapter.IsBlocked());
  service.ShowInterstitial(InterstitialType::Interstitial);
  // The new ad was ready all along, so its single show comes from the wait being over and not from
  // a late load.
  EXPECT_EQ(next->shows, 1);
}

TEST_F(AdmobAdapterTest, DisabledAdsTakeTheBannerAndDisplayAdsButLeaveRewardedVideos) {
  std::vector<float> heights;
  auto& service = Started();
  // Connected after the start, so the list holds only the heights announced from here on; the last
  // entry is the one that matters below.
  service.OnSetAdBannerHeight().Connect([&](float h) { heights.push_back(h); });
  ASSERT_EQ(admob->banners.size(), 1u);
  FakeBannerView* banner = admob->banners[0];
  banner->Loaded();
  Frames(2);
  ASSERT_EQ(admob->displayLoaders.size(), 2u) << "both display-ad slots preload";
  // Both slots are filled but only the first is shown, so the test covers a visible ad and one
  // that is merely loaded.
  auto display = admob->displayLoaders[0]->Fill();
  auto other = admob->displayLoaders[1]->Fill();
  auto* canvas = &ads::ImmersiveAdsCanvas::Instance();
  ASSERT_TRUE(service.ShowImmersive2DLocal(canvas->Place(0), 0, ads::ImmersiveAdType::DisplayCanvas, {}, {},
                                           {1, 1, 1}, &canvas->Place(0)->PlaceAds->GetTransform(),
                                           {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}));
  // Loaded before ads are disabled. The missing show further down is therefore due to the
  // disabling and not to an empty slot.
  auto interstitial = admob->Fill(FakeAdmobSdk::Interstitial);

  // Takes effect within the call: the checks below run no frame in between.
  ads::AdsStaticData::DisableAds();
  EXPECT_TRUE(admob->banners.empty()) << "the banner view is gone";
  EXPECT_EQ(heights.back(), 0.0f);
  EXPECT_EQ(service.AdBannerHeight(), 0.0f);
  EXPECT_TRUE(display->destroyed);
  EXPECT_TRUE(other->destroyed) << "hidden with force, shown or not";
  EXPECT_FALSE(service.GetAdmobImmersive(0)->isImmersiveVisible);

  logs.Clear();
  service.RequestImmersive(1, ads::ImmersiveAdType::Display3D, nullptr);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "ZAVADIRA: Immersive NOT REQUIRED (ads disabled)."));
  service.ShowInterstitial(InterstitialType::Interstitial);
  EXPECT_EQ(interstitial->shows, 0);
  EXPECT_TRUE(service.AdmobAdapter()->IsBlocked()) << "for the game an interstitial that closed at once";

  // The load request for the rewarded video is still waiting after the disabling and can be filled
  // as usual.
  auto video = admob->Fill(FakeAdmobSdk::Rewarded);
  bool paid = false;
  service.ShowRewardedVideo({.onSuccess = [&] { paid = true; }});
  video->Open();
  video->Earn();
  video->Close();
  // The reward is looked at one frame after the close, not directly after Earn.
  Frames(1);
  EXPECT_TRUE(paid);
}

TEST_F(AdmobAdapterTest, AReconnectionLeavesOneBanner) {
  auto& service = Started();
  ASSERT_EQ(admob->banners.size(), 1u);
  admob->banners[0]->Loaded();
  Frames(2);
  // Calls the handler directly, as if the connection had come back while a loaded banner was on
  // screen.
  service.AdmobAdapter()->BannerController()->OnInternetConnected();
  ASSERT_EQ(admob->banners.size(), 1u) << "the old view went before the new one";
  // One load on the view in the list shows that the new banner has asked for its ad. The old one
  // had finished loading, so the check below also proves that the loaded state was reset.
  EXPECT_EQ(admob->banners[0]->loads, 1);
  EXPECT_FALSE(service.AdmobAdapter()->BannerController()->IsBannerLoaded()) << "until the new one loads";
}

TEST_F(AdmobAdapterTest, AShowWhileTheDisplayAdLoadsShowsItWhenItArrives) {
  auto& service = Started();
  auto* canvas = &ads::ImmersiveAdsCanvas::Instance();
  ads::PlaceAdsData* place = canvas->Place(1);
  ASSERT_NE(place, nullptr);
  int shownCallbacks = 0;
  int clicks = 0;
  ads::admob::AdmobImmersive* slot = service.GetAdmobImmersive(1);
  ASSERT_NE(slot, nullptr);
  // Set before the show is requested, because the show happens later, inside the fill.
  slot->OnShowAction = [&] { ++shownCallbacks; };
  slot->OnClickAction = [&] { ++clicks; };
  // False means that nothing is visible yet, but the request is not lost: the slot keeps the place
  // and the layout for the moment the ad arrives.
  EXPECT_FALSE(service.ShowImmersive2DLocal(place, 1, ads::ImmersiveAdType::DisplayCanvas, {}, {}, {1, 1, 1},
                                            &place->PlaceAds->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                            {0.5f, 0.5f}, {}));
  EXPECT_TRUE(logs.Contains("ZAVADIRA: Immersive ad is processing load"));
  // No second show call follows. The fill alone has to display the ad, with the parent and the
  // scale passed in the call above.
  auto ad = admob->displayLoaders[1]->Fill();
  EXPECT_EQ(ad->shows, 1);
  EXPECT_TRUE(slot->isImmersiveVisible);
  EXPECT_EQ(shownCallbacks, 1);
  EXPECT_EQ(ad->parent, &place->PlaceAds->GetTransform());
  EXPECT_EQ(ad->scale, glm::vec3(1.0f));
  EXPECT_TRUE(logs.Contains("ZAVADIRA. ShowAd result True. (1)"));
  // The network reports the click on the loader, not on the ad; the slot passes it on to its own
  // action.
  admob->displayLoaders[1]->OnAdClicked.Emit();
  EXPECT_EQ(clicks, 1);

  // Without force a visible ad is still destroyed and the slot lets go of it, so the next show
  // needs a newly loaded one.
  service.HideImmersive(1, false);
  EXPECT_TRUE(ad->destroyed);
  EXPECT_FALSE(slot->isImmersiveVisible);
  EXPECT_EQ(slot->inGameAd, nullptr);
}

// A display ad placed in a screen goes with that screen's scene. The slot kept it and "showed" it
// again on the next level: the place's empty frame stood on screen without an ad in it.
TEST_F(AdmobAdapterTest, ADisplayAdThatWentWithItsSceneIsLoadedAgainForTheNextShow) {
  auto& service = Started();
  ads::PlaceAdsData* place = ads::ImmersiveAdsCanvas::Instance().Place(0);
  ASSERT_NE(place, nullptr);
  // The same request is made twice, so a different outcome can come only from the state of the
  // slot.
  const auto show = [&] {
    return service.ShowImmersive2DLocal(place, 0, ads::ImmersiveAdType::DisplayCanvas, {}, {}, {1, 1, 1},
                                        &place->PlaceAds->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                        {0.5f, 0.5f}, {});
  };
  // The result is ignored: no ad is loaded yet, and the fill below is what shows it.
  show();
  auto* loader = admob->displayLoaders[0];
  auto first = loader->Fill();
  ASSERT_EQ(first->shows, 1);
  // Stands for the scene taking the ad's object with it while the slot still holds the ad.
  first->gone = true;
  EXPECT_FALSE(show()) << "nothing to show until a new ad arrives";
  // The count stays at 1: the lost ad is not shown a second time.
  EXPECT_EQ(first->shows, 1);
  ASSERT_NE(admob->displayLoaders.back(), loader) << "a new ad is asked for";
  // Taken from the newest loader, since the request went to a new one and the first loader has
  // done its work.
  auto second = admob->displayLoaders.back()->Fill();
  EXPECT_EQ(second->shows, 1) << "the new ad is shown where it was asked for";
  EXPECT_TRUE(service.GetAdmobImmersive(0)->isImmersiveVisible);
}

// Regression: hiding the win screen's ad destroys its card at once while its frame slides away;
// pressing Next changed the scene inside that slide, so an empty frame crossed the next scene.
TEST_F(AdmobAdapterTest, ASceneChangeTakesThePlacesFramesAwayAtOnce) {
  auto& service = Started();
  // An empty scene is enough as a destination; only the change itself matters.
  engine().Scenes().Register("next", [](engine::Scene&) {});
  ads::PlaceAdsData* place = ads::ImmersiveAdsCanvas::Instance().Place(1);
  ASSERT_NE(place, nullptr);
  service.ShowImmersive2DLocal(place, 1, ads::ImmersiveAdType::DisplayCanvas, {}, {}, {1, 1, 1},
                               &place->PlaceAds->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                               {});
  admob->displayLoaders[1]->Fill();
  place->ShowAnimationObject(true, true, false);
  engine().RunFrames(2, 1.0 / 60.0);
  auto& frame = *place->AnimationObject->GetGameObject().GetComponent<engine::RectTransform>();
  const glm::vec2 hidden = place->AnimationObject->HideState()._localPosition;
  // Makes sure that the frame has left its hidden position. Otherwise the last check would pass
  // without the scene change having done anything.
  ASSERT_NE(frame.AnchoredPosition(), hidden);

  service.HideImmersive(1, false);
  // One frame is too short for the slide, so the scene change that follows falls in the middle of
  // it.
  engine().RunFrames(1, 1.0 / 60.0);
  ASSERT_NE(frame.AnchoredPosition(), hidden) << "still sliding away";
  engine().Scenes().LoadScene("next");
  engine().RunFrames(2, 1.0 / 60.0);
  // An exact comparison: the frame has to be put in its hidden position, and a slide still under
  // way would not match it.
  EXPECT_EQ(frame.AnchoredPosition(), hidden);
}

TEST_F(AdmobAdapterTest, AnAppOpenAdOlderThanFourHoursIsNotShown) {
  std::time_t now = 1'700'000'000;
  // The lambda refers to the local variable, so each change of now moves the wall clock at once,
  // independently of the frames that are run.
  engine::WallClock::SetSource([&] { return now; });
  auto& service = Started();
  auto ad = admob->Fill(FakeAdmobSdk::AppOpen);
  // 4 * 60 * 60 - 1 = 14399 seconds, one second short of four hours: the ad is still shown.
  now += 4 * 60 * 60 - 1;
  service.ShowAppOpenAds();
  EXPECT_EQ(ad->shows, 1);
  ad->Close();
  // Loaded at the already advanced time, so its age counts from here and not from the start of the
  // test.
  auto next = admob->Fill(FakeAdmobSdk::AppOpen);
  // Exactly 14400 seconds: an ad of just four hours already counts as too old, so the limit itself
  // is excluded.
  now += 4 * 60 * 60;
  // Time and two separate taps end the pause after the first ad. The refusal below is then due to
  // the age alone, which the assertion before it confirms.
  Seconds(21.0);
  Tap();
  Frames(2);
  Tap();
  Frames(2);
  ASSERT_FALSE(service.AdmobAdapter()->IsBlocked());
  service.ShowAppOpenAds();
  EXPECT_EQ(next->shows, 0);
}

TEST_F(AdmobAdapterTest, TheRewardedInterstitialCountsDownBeforeTheAdAndACancelGivesNothing) {
  auto& service = Started();
  bool notAvailable = false;
  // Nothing has been filled yet, so the caller is told within the call itself, without a frame
  // being run.
  service.ShowRewardedInterstitialAd({.adNotAvailable = [&] { notAvailable = true; }});
  EXPECT_TRUE(notAvailable);

  // The watched case comes first and ends by waiting out the pause after its ad, so the cancelled
  // case starts unblocked. The cancelled one does no such cleanup and has to stay last.
  const struct { bool cancel; } cases[] = {{false}, {true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cancel ? "cancelled" : "watched");
    // Each pass needs a waiting request; in the second pass it is the one made after the first ad
    // was closed.
    auto ad = admob->Fill(FakeAdmobSdk::RewardedInterstitial);
    int earned = 0, cancelled = 0;
    service.ShowRewardedInterstitialAd(
        {.userEarnedReward = [&] { ++earned; }, .userCanceledAd = [&] { ++cancelled; }});
    auto* popup = engine::FindObjectOfType<ads::RewardedInterAdPopup>();
    ASSERT_NE(popup, nullptr);
    Seconds(1.0);
    EXPECT_EQ(ad->shows, 0) << "the countdown first";
    if (c.cancel) {
      // Pressed one second into the countdown. The further second shows that the countdown does
      // not go on to the ad after the cancel.
      popup->OnButtonCancelClicked();
      Seconds(1.0);
      EXPECT_EQ(cancelled, 1);
      EXPECT_EQ(ad->shows, 0);
      ad->Close();  // the network keeps its ad; the next test case loads another
      continue;
    }
    // With the second already passed this makes seven, by which time the countdown has run out and
    // the ad has been shown once.
    Seconds(6.0);
    ASSERT_EQ(ad->shows, 1);
    // No Open is called here, so time already stands still from the moment the countdown hands
    // over to the ad.
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    ad->Earn();
    ad->Close();
    EXPECT_EQ(earned, 1);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    // The popup must be gone, or the next pass would find this old one instead of its own.
    EXPECT_EQ(engine::FindObjectOfType<ads::RewardedInterAdPopup>(), nullptr);
    // The pause after an ad; over for the next case.
    Seconds(21.0);
    Tap();
    Frames(2);
    Tap();
    Frames(2);
  }
}

}  // namespace
}  // namespace hc::testing
