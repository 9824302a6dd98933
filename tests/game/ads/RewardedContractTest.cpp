// The rewarded-video contract the game's economy stands on, checked on both networks: one answer
// per accepted request, a frame after the video closes, a reward only for a video watched to its
// end, and the game paused and silent while it is up.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/ads/InterstitialType.h"
#include "game/ads/ShowResult.h"
#include "game/ads/admob/AdmobController.h"
#include "game/ads/yandex/YandexAdsController.h"
#include "tests/game/ads/AdsFixture.h"

namespace hc::testing {
namespace {

using ads::ShowResult;

// The test parameter: each test of the contract runs once for each value.
enum class Network { AdMob, Yandex };

// What a test does to a network's rewarded video, whichever network it is.
class RewardedDriver {
 public:
  virtual ~RewardedDriver() = default;
  virtual std::string Language() const = 0;
  virtual int PendingLoads() = 0;
  // Has to come before Open, Earn, Close and FailToPresent, which act on the video that the latest
  // fill produced.
  virtual void FillLoad() = 0;
  virtual void FailLoad() = 0;
  // Counts for the latest filled video alone, so it starts again at 0 with each fill.
  virtual int Shows() = 0;
  // This and the next three play the network's events for a video. Tests may send them in any
  // order, even one that makes no sense.
  virtual void Open() = 0;
  virtual void Earn() = 0;
  virtual void Close() = 0;
  virtual void FailToPresent() = 0;
  // The outcome of a video closed before its reward, which is where the two networks differ.
  virtual ShowResult EarlyClose() const = 0;
  // Loads the regular interstitial and returns how often one was shown.
  virtual void FillInterstitial() = 0;
  virtual int InterstitialShows() = 0;
};

class AdmobDriver : public RewardedDriver {
 public:
  explicit AdmobDriver(FakeAdmobSdk& sdk) : _sdk(sdk) {}
  std::string Language() const override { return "en"; }
  int PendingLoads() override { return _sdk.Pending(FakeAdmobSdk::Rewarded); }
  // The filled ad is shared with the fake SDK; keeping it here lets the test raise its events
  // later.
  void FillLoad() override { _video = _sdk.Fill(FakeAdmobSdk::Rewarded); }
  void FailLoad() override { _sdk.Fail(FakeAdmobSdk::Rewarded); }
  // Before the first fill there is no video, which counts as no shows.
  int Shows() override { return _video ? _video->shows : 0; }
  void Open() override { _video->Open(); }
  void Earn() override { _video->Earn(); }
  void Close() override { _video->Close(); }
  void FailToPresent() override { _video->FailToPresent(); }
  ShowResult EarlyClose() const override { return ShowResult::Skipped; }
  void FillInterstitial() override {
    // The regular one is asked for first, then the start one.
    _interstitial = _sdk.Fill(FakeAdmobSdk::Interstitial);
  }
  int InterstitialShows() override { return _interstitial ? _interstitial->shows : 0; }

 private:
  FakeAdmobSdk& _sdk;
  std::shared_ptr<FakeFullScreenAd> _video;
  std::shared_ptr<FakeFullScreenAd> _interstitial;
};

class YandexDriver : public RewardedDriver {
 public:
  explicit YandexDriver(FakeYandexSdk& sdk) : _sdk(sdk) {}
  std::string Language() const override { return "ru"; }
  int PendingLoads() override { return _sdk.PendingRewarded(); }
  // Takes the load that has waited longest, so a load must be pending: tests assert PendingLoads()
  // before they fill again.
  void FillLoad() override { _video = _sdk.OldestPendingRewarded()->Fill(); }
  void FailLoad() override { _sdk.OldestPendingRewarded()->Fail(); }
  int Shows() override { return _video ? _video->shows : 0; }
  void Open() override { _video->Open(); }
  void Earn() override { _video->Earn(); }
  void Close() override { _video->Close(); }
  void FailToPresent() override { _video->FailToPresent(); }
  // A video closed early counts as failed on this network, so the player gets the other toast.
  ShowResult EarlyClose() const override { return ShowResult::Failed; }
  void FillInterstitial() override { _interstitial = _sdk.interstitialLoaders.front()->Fill(); }
  int InterstitialShows() override { return _interstitial ? _interstitial->shows : 0; }

 private:
  FakeYandexSdk& _sdk;
  std::shared_ptr<FakeYandexRewarded> _video;
  std::shared_ptr<FakeYandexInterstitial> _interstitial;
};

class RewardedContract : public AdsFixture, public ::testing::WithParamInterface<Network> {
 protected:
  RewardedContract() {
    // The base fixture is built first, so its fake SDKs exist by the time a driver takes a
    // reference to one.
    if (GetParam() == Network::AdMob)
      driver = std::make_unique<AdmobDriver>(*admob);
    else
      driver = std::make_unique<YandexDriver>(*yandex);
  }
  // Leaves the first load unanswered, so each test decides whether it fills, fails or stays
  // pending.
  ads::AdsService& Ready() { return Started(driver->Language()); }
  ads::RewardedVideoCallbacks Recording() {
    // Each answer gives two entries, "any" and then the specific one, so heard also records the
    // order of the callbacks.
    return {.onAnyResult = [this] { heard.push_back("any"); },
            .onSuccess = [this] { heard.push_back("success"); },
            .onFailed = [this] { heard.push_back("failed"); },
            .onSkipped = [this] { heard.push_back("skipped"); }};
  }
  // What Recording() leaves in heard after one answer with this result. A second answer would make
  // the list longer and fail the comparison.
  static std::vector<std::string> Heard(ShowResult result) {
    switch (result) {
      case ShowResult::Finished:
        return {"any", "success"};
      case ShowResult::Skipped:
        return {"any", "skipped"};
      case ShowResult::Failed:
        return {"any", "failed"};
    }
    return {};
  }
  std::string ToastOf(ShowResult result) const {
    // A finished video shows no toast, which the empty string stands for.
    if (result == ShowResult::Finished) return {};
    return Localized(result == ShowResult::Skipped ? "video_skipped" : "video_failed");
  }

  std::unique_ptr<RewardedDriver> driver;
  std::vector<std::string> heard;
};

TEST_P(RewardedContract, TheLanguagePicksTheNetwork) {
  // The service is not started here: the language alone decides which adapter exists.
  auto& service = Service(driver->Language());
  EXPECT_EQ(service.AdmobAdapter() != nullptr, GetParam() == Network::AdMob);
  EXPECT_EQ(service.YandexAdapter() != nullptr, GetParam() == Network::Yandex);
}

TEST_P(RewardedContract, ARequestWhilePendingIsIgnored) {
  auto& service = Ready();
  driver->FillLoad();
  service.ShowRewardedVideo(Recording());
  // Dropped without any callback. If it were queued or answered, heard would hold more than one
  // answer at the end.
  service.ShowRewardedVideo(Recording());
  EXPECT_EQ(driver->Shows(), 1);
  EXPECT_TRUE(heard.empty());
  driver->Open();
  driver->Earn();
  driver->Close();
  Frames(2);
  EXPECT_EQ(heard, Heard(ShowResult::Finished)) << "one answer, for the request that was taken";
}

TEST_P(RewardedContract, NothingLoadedFailsAtOnceWithTheToast) {
  auto& service = Ready();
  ASSERT_EQ(driver->PendingLoads(), 1) << "still loading";
  service.ShowRewardedVideo(Recording());
  // Answered inside the call, with no frame in between, unlike the outcome of a video that was
  // shown.
  EXPECT_EQ(heard, Heard(ShowResult::Failed));
  EXPECT_EQ(toasts, std::vector<std::string>{Localized("video_failed")});
  // Not pending any more: the next request is heard.
  heard.clear();
  driver->FillLoad();
  service.ShowRewardedVideo(Recording());
  EXPECT_EQ(driver->Shows(), 1);
}

TEST_P(RewardedContract, BeforeTheNetworkStartsARequestFailsAtOnce) {
  // Service() without a start: nothing has been loaded, yet the request still gets its answer and
  // its toast.
  auto& service = Service(driver->Language());
  service.ShowRewardedVideo(Recording());
  EXPECT_EQ(heard, Heard(ShowResult::Failed));
  EXPECT_EQ(toasts, std::vector<std::string>{Localized("video_failed")});
}

TEST_P(RewardedContract, TheOutcomeComesOneFrameAfterTheVideoCloses) {
  const struct {
    const char* what;
    bool earned;
    ShowResult result;
  } cases[] = {{"watched to the end", true, ShowResult::Finished},
               {"closed early", false, driver->EarlyClose()}};
  auto& service = Ready();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    heard.clear();
    toasts.clear();
    // In the first round this is the load from starting; in the second it is the one asked for
    // after the first video closed.
    ASSERT_EQ(driver->PendingLoads(), 1);
    driver->FillLoad();
    service.ShowRewardedVideo(Recording());
    driver->Open();
    if (c.earned) driver->Earn();
    Frames(1);
    EXPECT_TRUE(heard.empty()) << "nothing while the video is up";
    driver->Close();
    // The outcome is held for a frame, so no game code runs inside the network's close event.
    EXPECT_TRUE(heard.empty()) << "nothing in the frame it closes";
    Frames(1);
    EXPECT_EQ(heard, Heard(c.result));
    const std::string toast = ToastOf(c.result);
    EXPECT_EQ(toasts, toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{toast});
    EXPECT_EQ(driver->PendingLoads(), 1) << "the next video is asked for";
  }
}

TEST_P(RewardedContract, ANewRequestFromAnOutcomeIsTaken) {
  auto& service = Ready();
  driver->FillLoad();
  ads::RewardedVideoCallbacks again = Recording();
  // Both are set because an early close is skipped on one network and failed on the other; only
  // one of them runs.
  again.onFailed = again.onSkipped = [&] {
    heard.push_back("closed early");
    // The request being answered must be released before its callbacks run. If it still counted as
    // pending, this one would be ignored and heard would stop after "closed early".
    service.ShowRewardedVideo(Recording());  // the next one is still loading
  };
  service.ShowRewardedVideo(again);
  driver->Open();
  driver->Close();
  Frames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"any", "closed early", "any", "failed"}));
}

TEST_P(RewardedContract, AFailedLoadIsTriedAgainAfterTwoSecondsOfRealTime) {
  Ready();
  // The game's clock stands still (a popup is up): the retry runs on real time anyway.
  engine::GameObject& popup = engine::GameObject::Create("Popup");
  // Holds the game's clock at 0 for the rest of the test, so a retry timed by that clock would
  // never come.
  engine().TimeScales().Request(popup, 0.0f);
  driver->FailLoad();
  EXPECT_EQ(driver->PendingLoads(), 0);
  Seconds(1.9);
  EXPECT_EQ(driver->PendingLoads(), 0) << "not before two seconds";
  // 1.9 + 0.2 = 2.1 seconds of real time since the failure.
  Seconds(0.2);
  EXPECT_EQ(driver->PendingLoads(), 1);
  driver->FailLoad();
  // Each failure starts its own two second wait, and the retries don't stop after the first.
  Seconds(2.1);
  EXPECT_EQ(driver->PendingLoads(), 1) << "and again after each failure";
}

// Regression: a video that failed to present left its request pending, so every later rewarded
// video of the run was ignored without an answer.
TEST_P(RewardedContract, AFailureToPresentAnswersFailedAndFreesTheRequest) {
  auto& service = Ready();
  driver->FillLoad();
  service.ShowRewardedVideo(Recording());
  driver->Open();
  // The video fails after it has opened, when the clock and the sound may already be stopped, so
  // this path has to restore them just as a close does.
  driver->FailToPresent();
  Frames(1);
  EXPECT_EQ(heard, Heard(ShowResult::Failed));
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "no pause left behind";
  heard.clear();
  ASSERT_EQ(driver->PendingLoads(), 1);
  driver->FillLoad();
  service.ShowRewardedVideo(Recording());
  // Counts shows of the second video alone, since the fill above replaced the first.
  EXPECT_EQ(driver->Shows(), 1) << "the next request is taken";
}

// Regression: the reward must be paid once per video watched to the end, and never for a video
// that failed or was closed early, whatever order the network's events come in.
TEST_P(RewardedContract, TheRewardIsPaidOncePerFinishedVideo) {
  const struct {
    const char* what;
    // Names of driver calls, played in this order with a frame after each.
    std::vector<const char*> events;
    int successes;
  } cases[] = {
      {"closed twice", {"open", "earn", "close", "close"}, 1},
      {"earned after closing", {"open", "close", "earn"}, 0},
      {"earned after failing", {"open", "fail", "earn", "close"}, 0},
      {"earned twice", {"open", "earn", "earn", "close"}, 1},
  };
  auto& service = Ready();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int successes = 0;
    // Counts every outcome, so a case with no success must still be answered exactly once.
    int answers = 0;
    // Also checks the case before: after its odd order of events exactly one new load was asked
    // for, not two.
    ASSERT_EQ(driver->PendingLoads(), 1);
    driver->FillLoad();
    service.ShowRewardedVideo({.onAnyResult = [&] { ++answers; }, .onSuccess = [&] { ++successes; }});
    // Made a std::string so that == compares the text; on two char pointers it would compare
    // addresses.
    for (const std::string event : c.events) {
      if (event == "open") driver->Open();
      if (event == "earn") driver->Earn();
      if (event == "close") driver->Close();
      if (event == "fail") driver->FailToPresent();
      // The frame lets a close or a failure be answered before the next event. In "open, close,
      // earn" the answer is out before the reward arrives, and the late reward must not pay.
      Frames(1);
    }
    Frames(2);
    EXPECT_EQ(successes, c.successes);
    EXPECT_EQ(answers, 1);
  }
}

// Regression: closing an ad set the volume back to 1, which unmuted a player who had muted the
// game, and set the clock's scale back to 1 under a pause that was still up.
TEST_P(RewardedContract, TheGameStopsWhileTheVideoIsUpAndComesBackAsThePlayerLeftIt) {
  auto& service = Ready();
  sound.SetMasterVolume(0.0f);  // the player's own choice
  driver->FillLoad();
  service.ShowRewardedVideo(Recording());
  driver->Open();
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  // The ad's silence is a mute kept apart from the master volume, so lifting it can't disturb the
  // player's 0.
  EXPECT_TRUE(sound.IsMuted());
  EXPECT_TRUE(service.IsShowing());
  driver->Earn();
  driver->Close();
  Frames(2);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(sound.IsMuted());
  EXPECT_EQ(sound.MasterVolume(), 0.0f) << "still muted by the player";

  // A pause of the game's own outlives the ad.
  engine::GameObject& popup = engine::GameObject::Create("QuitPopup");
  // The popup's request for scale 0 stands beside the ad's own. Closing the ad withdraws only the
  // ad's, so the clock stays at 0.
  engine().TimeScales().Request(popup, 0.0f);
  ASSERT_EQ(driver->PendingLoads(), 1);
  driver->FillLoad();
  service.ShowRewardedVideo(Recording());
  driver->Open();
  driver->Close();
  Frames(2);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
}

TEST_P(RewardedContract, APaidVideoHoldsBackTheNextInterstitial) {
  auto& service = Ready();
  // An interstitial is loaded and ready, so a count of 0 below means it was held back and not that
  // there was none to show.
  driver->FillInterstitial();
  driver->FillLoad();
  service.ShowRewardedVideo(Recording());
  driver->Open();
  driver->Earn();
  driver->Close();
  Frames(2);
  ASSERT_EQ(heard, Heard(ShowResult::Finished));
  service.ShowInterstitial(ads::InterstitialType::Interstitial);
  EXPECT_EQ(driver->InterstitialShows(), 0) << "right after a paid video";
  // How long each network's adapter blocks interstitials after a paid video, in seconds.
  const float pause = GetParam() == Network::AdMob ? 20.0f : 10.0f;
  // The time is up, but that alone isn't enough: two presses are needed as well, and none has been
  // made.
  Seconds(pause + 0.5);
  service.ShowInterstitial(ads::InterstitialType::Interstitial);
  EXPECT_EQ(driver->InterstitialShows(), 0) << "the player has not touched the game since";
  Tap();
  // Gives the game frames to take the press in before the next request.
  Frames(2);
  service.ShowInterstitial(ads::InterstitialType::Interstitial);
  EXPECT_EQ(driver->InterstitialShows(), 0) << "one press is not enough";
  Tap();
  Frames(2);
  // Time and both presses are now in place, so the ad that waited since the start of the test is
  // shown at last.
  service.ShowInterstitial(ads::InterstitialType::Interstitial);
  EXPECT_EQ(driver->InterstitialShows(), 1);
}

// Runs every test of the contract twice, once for each network. A new network needs a driver and a
// value here.
INSTANTIATE_TEST_SUITE_P(BothNetworks, RewardedContract, ::testing::Values(Network::AdMob, Network::Yandex),
                         [](const ::testing::TestParamInfo<Network>& info) {
                           // Test names end in the network's name instead of a number. The
                           // framework needs these endings to be unique and free of spaces and
                           // punctuation.
                           return info.param == Network::AdMob ? std::string("AdMob") : std::string("Yandex");
                         });

}  // namespace
}  // namespace hc::testing
