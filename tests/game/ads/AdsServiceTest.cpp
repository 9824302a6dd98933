#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/ads/AdsService.h"
#include "tests/game/ads/FakeAdsProvider.h"
#include "tests/support/EngineTest.h"

namespace hc::testing {
namespace {

using ads::AdFormat;
using ads::AdsService;
using ads::InterstitialType;
using ads::RewardedVideoCallbacks;
using ads::ShowResult;

class AdsServiceTest : public EngineTest {
 protected:
  AdsServiceTest() {
    auto owned = std::make_unique<FakeAdsProvider>();
    fake = owned.get();
    AdsService::Instance().SetProvider(std::move(owned));
  }
  AdsService& Started() {
    auto& service = AdsService::Instance();
    service.ManualInitialization();
    fake->FinishStart(true);
    return service;
  }
  // Callbacks that write down what the caller heard.
  RewardedVideoCallbacks Recording() {
    return {.onAnyResult = [this] { heard.push_back("any"); },
            .onSuccess = [this] { heard.push_back("success"); },
            .onFailed = [this] { heard.push_back("failed"); },
            .onSkipped = [this] { heard.push_back("skipped"); }};
  }

  FakeAdsProvider* fake = nullptr;  // owned by the service
  std::vector<std::string> heard;
};

TEST_F(AdsServiceTest, TheProviderStartsOnceAndOnlyAFailedStartIsTriedAgain) {
  auto& service = AdsService::Instance();
  service.ManualInitialization();
  service.ManualInitialization();  // while it starts
  EXPECT_EQ(fake->initializeCalls, 1);
  EXPECT_TRUE(service.InitialProcess());
  EXPECT_FALSE(service.IsInitialized());

  fake->FinishStart(false);
  EXPECT_FALSE(service.InitialProcess());
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "ADS: the ad network did not start"));
  service.ManualInitialization();
  EXPECT_EQ(fake->initializeCalls, 2);
  fake->FinishStart(true);
  EXPECT_TRUE(service.IsInitialized());
  service.ManualInitialization();  // every later start of the game
  EXPECT_EQ(fake->initializeCalls, 2);
}

TEST_F(AdsServiceTest, ARewardedVideosOutcomeReachesItsCallback) {
  const struct {
    ShowResult result;
    std::vector<std::string> heard;
  } cases[] = {{ShowResult::Finished, {"any", "success"}},
               {ShowResult::Skipped, {"any", "skipped"}},
               {ShowResult::Failed, {"any", "failed"}}};
  auto& service = Started();
  for (const auto& c : cases) {
    heard.clear();
    service.ShowRewardedVideo(Recording());
    ASSERT_EQ(fake->shows.size(), 1u);
    EXPECT_EQ(fake->shows[0].format, AdFormat::RewardedVideo);
    EXPECT_TRUE(heard.empty()) << "nothing before the video closes";
    EXPECT_TRUE(service.IsRewardedVideoPending());
    fake->Close(c.result);
    EXPECT_EQ(heard, c.heard);
    EXPECT_FALSE(service.IsRewardedVideoPending());
  }
}

TEST_F(AdsServiceTest, ASecondRewardedRequestWhileOneIsPendingIsIgnored) {
  auto& service = Started();
  service.ShowRewardedVideo(Recording());
  service.ShowRewardedVideo(Recording());
  EXPECT_EQ(fake->shows.size(), 1u);
  EXPECT_TRUE(heard.empty());
  fake->Close(ShowResult::Finished);
  EXPECT_EQ(heard, (std::vector<std::string>{"any", "success"}));
}

TEST_F(AdsServiceTest, WithoutAStartedNetworkARewardedVideoFailsAtOnce) {
  AdsService::Instance().ShowRewardedVideo(Recording());
  EXPECT_EQ(heard, (std::vector<std::string>{"any", "failed"}));
  EXPECT_TRUE(fake->shows.empty());
  EXPECT_FALSE(AdsService::Instance().IsRewardedVideoPending());
}

TEST_F(AdsServiceTest, AnotherVideoAskedForFromTheOutcomeIsShown) {
  auto& service = Started();
  RewardedVideoCallbacks again = Recording();
  again.onSkipped = [&] {
    heard.push_back("skipped");
    service.ShowRewardedVideo(Recording());
  };
  service.ShowRewardedVideo(again);
  fake->Close(ShowResult::Skipped);
  ASSERT_EQ(fake->shows.size(), 1u);
  fake->Close(ShowResult::Finished);
  EXPECT_EQ(heard, (std::vector<std::string>{"any", "skipped", "any", "success"}));
}

TEST_F(AdsServiceTest, AnInterstitialIsShownOnlyWhenLoaded) {
  auto& service = Started();
  service.ShowInterstitial(InterstitialType::Interstitial);
  EXPECT_TRUE(fake->shows.empty());
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "ADS: Start Interstitial is null or not yet loaded."));

  fake->ready = {AdFormat::Interstitial, AdFormat::InterstitialStart};
  const struct {
    InterstitialType type;
    AdFormat format;
    const char* line;
  } cases[] = {
      {InterstitialType::Interstitial, AdFormat::Interstitial, "ADS: Start Interstitial "},
      {InterstitialType::InterstitialStart, AdFormat::InterstitialStart, "ADS: Start Interstitial Start"}};
  for (const auto& c : cases) {
    logs.Clear();
    service.ShowInterstitial(c.type);
    ASSERT_EQ(fake->shows.size(), 1u);
    EXPECT_EQ(fake->shows[0].format, c.format);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Info, c.line));
    fake->Close(ShowResult::Finished);
  }
}

TEST_F(AdsServiceTest, DisabledAdsShowNoInterstitialButStillRewardedVideos) {
  auto& service = Started();
  fake->ready = {AdFormat::Interstitial, AdFormat::RewardedVideo};
  service.DisableAds();
  service.DisableAds();
  EXPECT_TRUE(service.IsAdsDisabled());
  EXPECT_EQ(fake->disabledCalls, 1);
  service.ShowInterstitial(InterstitialType::Interstitial);
  EXPECT_TRUE(fake->shows.empty());
  service.ShowRewardedVideo(Recording());
  ASSERT_EQ(fake->shows.size(), 1u);
  fake->Close(ShowResult::Finished);
  EXPECT_EQ(heard, (std::vector<std::string>{"any", "success"}));

  // A provider set later hears it too.
  auto later = std::make_unique<FakeAdsProvider>();
  FakeAdsProvider* laterFake = later.get();
  service.SetProvider(std::move(later));
  EXPECT_EQ(laterFake->disabledCalls, 1);
}

// Regression: the stand-in facade answered every request as if an ad had run; with no ad to show
// the caller must take its failure path.
TEST_F(AdsServiceTest, TheLocalNetworkHasNoFillAndSaysSo) {
  AdsService::Instance().SetProvider(nullptr);
  auto& service = AdsService::Instance();
  service.ManualInitialization();
  EXPECT_TRUE(service.IsInitialized());
  EXPECT_FALSE(service.InitialProcess());
  service.ShowRewardedVideo(Recording());
  EXPECT_EQ(heard, (std::vector<std::string>{"any", "failed"}));
  EXPECT_TRUE(logs.Contains("ADS: no fill for RewardedVideo"));
  EXPECT_FALSE(service.IsRewardedVideoPending());
  service.ShowInterstitial(InterstitialType::InterstitialStart);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "ADS: Start Interstitial is null or not yet loaded."));
}

}  // namespace
}  // namespace hc::testing
