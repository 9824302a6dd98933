// What the Yandex adapter does differently from the AdMob one.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/ads/IUrlOpener.h"
#include "game/ads/yandex/YandexAdsController.h"
#include "tests/game/ads/AdsFixture.h"

namespace hc::testing {
namespace {

class YandexAdapterTest : public AdsFixture {};

TEST_F(YandexAdapterTest, ARussianDeviceGetsEveryCallToTheYandexNetwork) {
  // Everything checked below follows from this one start: which adapter exists, which one logs,
  // and that the AdMob fake is left without a single initialize call.
  auto& service = Started("ru");
  ASSERT_NE(service.YandexAdapter(), nullptr);
  EXPECT_EQ(service.AdmobAdapter(), nullptr);
  EXPECT_TRUE(logs.Contains("PREINIT YANDEX"));
  EXPECT_TRUE(logs.Contains("Ads Yandex Initialized"));
  EXPECT_EQ(admob->initializeCalls, 0);
  EXPECT_EQ(yandex->rewardedLoaders.size(), 1u);
  EXPECT_EQ(yandex->rewardedLoaders[0]->id, "demo-rewarded-yandex");
  EXPECT_FALSE(service.SupportImmersiveController());
  EXPECT_EQ(service.GetAdmobImmersive(0), nullptr);
}

TEST_F(YandexAdapterTest, TheBannersHeightOnlyGrowsAndGoesWithDisabledAds) {
  std::vector<float> heights;
  auto& service = Started("ru");
  // The listener is connected after the start but before the banner loads, so the first height it
  // records is the one that comes with Loaded().
  service.OnSetAdBannerHeight().Connect([&](float h) { heights.push_back(h); });
  ASSERT_EQ(yandex->banners.size(), 1u);
  FakeYandexBanner* first = yandex->banners[0];
  first->Loaded();
  EXPECT_TRUE(first->visible);
  EXPECT_EQ(heights, std::vector<float>{56.0f});
  // 40 is below the stored 56, so it must not replace it.
  service.SetAdBannerHeightTest(40.0f);
  EXPECT_EQ(service.AdBannerHeight(), 56.0f) << "the stored height only grows";
  // Disabling ads is the one step here that takes the height back down, from 56 to 0, and
  // listeners must hear of it too. The list of banners is empty afterwards, so the pointer in
  // first is not used again.
  ads::AdsStaticData::DisableAds();
  EXPECT_TRUE(yandex->banners.empty()) << "the banner is gone";
  EXPECT_EQ(heights.back(), 0.0f);
  EXPECT_EQ(service.AdBannerHeight(), 0.0f);
}

TEST_F(YandexAdapterTest, TheFormatsThisNetworkLacksAnswerNothing) {
  auto& service = Started("ru");
  // One counter serves all three callbacks, so a zero at the end shows that neither a reward, a
  // cancel nor a "not available" was reported.
  int heard = 0;
  service.ShowRewardedInterstitialAd({.userEarnedReward = [&] { ++heard; },
                                      .userCanceledAd = [&] { ++heard; },
                                      .adNotAvailable = [&] { ++heard; }});
  bool loaded = false;
  service.RequestImmersive(0, ads::ImmersiveAdType::DisplayCanvas, [&] { loaded = true; });
  EXPECT_FALSE(service.ShowImmersive2DLocal(nullptr, 0, ads::ImmersiveAdType::DisplayCanvas, {}, {},
                                            {1, 1, 1}, nullptr, {}, {}, {}, {}));
  service.ShowAppOpenAds();
  // An answer might be queued for a later frame instead of coming inside the call, so two frames
  // pass before the silence is checked.
  Frames(2);
  EXPECT_EQ(heard, 0);
  EXPECT_FALSE(loaded);
  EXPECT_FALSE(service.CanChangePrivacyOptions());
}

TEST_F(YandexAdapterTest, EveryRewardedRequestIsLoggedWithItsPendingFlag) {
  auto& service = Started("ru");
  // The load has to be answered first, so that the first request below has a video to show.
  auto video = yandex->OldestPendingRewarded()->Fill();
  service.ShowRewardedVideo({});
  // The first video is neither opened nor closed in between, so this request arrives while that
  // one is still pending. It is logged with True and must not show the video again, which keeps
  // shows at 1.
  service.ShowRewardedVideo({});
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "ShowRewardedVideo False"));
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "ShowRewardedVideo True"));
  EXPECT_EQ(video->shows, 1);
}

TEST_F(YandexAdapterTest, DisabledAdsLeaveRewardedVideosWorking) {
  auto& service = Started("ru");
  // Ads are disabled before the load is answered, so filling, showing and paying all happen in the
  // disabled state.
  ads::AdsStaticData::DisableAds();
  auto video = yandex->OldestPendingRewarded()->Fill();
  bool paid = false;
  service.ShowRewardedVideo({.onSuccess = [&] { paid = true; }});
  // The fake is driven in the order of a watched video: opened, reward earned, closed. The reward
  // is checked only after one more frame, so it may be delivered at once or on the next frame.
  video->Open();
  video->Earn();
  video->Close();
  Frames(1);
  EXPECT_TRUE(paid);
}

}  // namespace
}  // namespace hc::testing
