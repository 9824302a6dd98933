#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/profile/DataManager.h"
#include "game/profile/DefaultProfile.h"
#include "game/services/LocalInAppReviewBackend.h"
#include "game/services/RateUsManager.h"
#include "tests/game/services/FakeInAppReviewBackend.h"
#include "tests/support/EngineTest.h"

namespace hc::testing {
namespace {

using services::RateUsManager;
using services::ReviewErrorCode;

class RateUsManagerTest : public EngineTest {
 protected:
  RateUsManagerTest() {
    auto owned = std::make_unique<FakeInAppReviewBackend>();
    fake = owned.get();
    RateUsManager::Instance().SetBackend(std::move(owned));
  }

  FakeInAppReviewBackend* fake = nullptr;  // owned by the manager
};

TEST_F(RateUsManagerTest, TheFirstPromptEverWaitsThirtySecondsAndLaterOnesThreeMinutes) {
  const struct {
    bool isFirst;
    double tooEarly;
    double due;
  } cases[] = {{true, 20.0, 31.0}, {false, 170.0, 181.0}};
  for (const auto& c : cases) {
    Restart();
    auto owned = std::make_unique<FakeInAppReviewBackend>();
    fake = owned.get();
    auto& rateUs = RateUsManager::Instance();
    rateUs.SetBackend(std::move(owned));
    rateUs.Init(c.isFirst);
    Seconds(c.tooEarly);
    logs.Clear();
    rateUs.ShowRateUs();
    EXPECT_TRUE(fake->requests.empty()) << c.isFirst;
    EXPECT_FALSE(rateUs.IsDisplayInSession());
    bool waited = false;
    for (const auto& e : logs.Entries()) waited |= e.text.rfind("WAITING RATE US FOR: ", 0) == 0;
    EXPECT_TRUE(waited);

    Seconds(c.due - c.tooEarly);
    EXPECT_TRUE(rateUs.CheckShowTime());
    rateUs.ShowRateUs();
    EXPECT_EQ(fake->requests.size(), 1u) << c.isFirst;
    EXPECT_TRUE(rateUs.IsDisplayInSession());
    EXPECT_TRUE(logs.Contains("<color=magenta>Show RATE US</color>"));
    // From now on the next one is three minutes away, even after a first-ever prompt.
    EXPECT_EQ(rateUs.CurrentTimeBetweenRateUs(), 180.0);
    EXPECT_FALSE(rateUs.CheckShowTime());
  }
}

TEST_F(RateUsManagerTest, TheReviewFlowIsLaunchedWithWhatTheRequestHandedBack) {
  const struct {
    ReviewErrorCode request;
    ReviewErrorCode launch;
    bool launched;
    const char* errorLine;  // empty: none
  } cases[] = {{ReviewErrorCode::NoError, ReviewErrorCode::NoError, true, ""},
               {ReviewErrorCode::NoError, ReviewErrorCode::ErrorLaunchingFlow, true, "ErrorLaunchingFlow"},
               {ReviewErrorCode::ErrorRequestingFlow, ReviewErrorCode::NoError, false, "ErrorRequestingFlow"},
               {ReviewErrorCode::ServiceUnavailable, ReviewErrorCode::NoError, false, "ServiceUnavailable"}};
  for (const auto& c : cases) {
    Restart();
    auto owned = std::make_unique<FakeInAppReviewBackend>();
    fake = owned.get();
    auto& rateUs = RateUsManager::Instance();
    rateUs.SetBackend(std::move(owned));
    rateUs.Init(true);
    Seconds(31.0);
    logs.Clear();
    rateUs.ShowRateUs();
    fake->AnswerRequest(c.request, 42);
    ASSERT_EQ(fake->launches.size(), c.launched ? 1u : 0u) << c.errorLine;
    if (c.launched) {
      EXPECT_EQ(fake->launchedWith, std::vector<std::int64_t>{42});
      fake->AnswerLaunch(c.launch);
    }
    int errors = 0;
    for (const auto& e : logs.Entries()) errors += e.level == engine::LogLevel::Error;
    EXPECT_EQ(errors, *c.errorLine ? 1 : 0) << c.errorLine;
    if (*c.errorLine) {
      EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, c.errorLine));
    }
    // A prompt that failed still counts as shown: no second one this run.
    EXPECT_TRUE(rateUs.IsDisplayInSession());
    EXPECT_FALSE(rateUs.CheckShowTime());
  }
}

TEST_F(RateUsManagerTest, StartingAPromptMarksTheProfile) {
  auto& data = profile::DataManager::Instance();
  data.Init("MainProfile", false, std::make_shared<profile::DefaultProfile>(), "EN");
  Frames(1);
  ASSERT_FALSE(data.GetCurrentData().TimeShowRateUse);
  auto& rateUs = RateUsManager::Instance();
  EXPECT_TRUE(rateUs.IsFirst()) << "the profile's load starts the manager";
  Seconds(31.0);
  rateUs.ShowRateUs();
  EXPECT_TRUE(data.GetCurrentData().TimeShowRateUse);
}

TEST_F(RateUsManagerTest, TheLocalReviewRecordsThePrompt) {
  RateUsManager::Instance().SetBackend(nullptr);
  auto& rateUs = RateUsManager::Instance();
  rateUs.Init(true);  // the local record comes with the first Init
  Seconds(31.0);
  rateUs.ShowRateUs();
  services::LocalInAppReviewBackend record;
  EXPECT_EQ(record.Recorded().requests, 1);
  EXPECT_EQ(record.Recorded().launches, 1);
}

// The menus' rule over a run: levels won since the last prompt, the clock, one prompt per run.
TEST_F(RateUsManagerTest, AtMostOnePromptPerRunAfterTwoLevelsAndTheWaitingPeriod) {
  const struct {
    double at;            // seconds since the start
    int completedLevels;  // the game manager's count when the menu shows
    bool shown;
  } firstRun[] = {
      {20.0, 2, false},  // two levels, too early: nothing, the wait is logged
      {31.0, 1, false},  // late enough, one level only
      {31.5, 2, true},
      {400.0, 2, false},  // far later, two more levels: not twice in one run
  };
  auto& rateUs = RateUsManager::Instance();
  rateUs.Init(true);
  double now = 0.0;
  int prompts = 0;
  for (const auto& step : firstRun) {
    Seconds(step.at - now);
    now = step.at;
    logs.Clear();
    EXPECT_EQ(rateUs.ShowAfterCompletedLevels(step.completedLevels), step.shown) << step.at;
    prompts += step.shown;
    EXPECT_EQ(fake->requests.size(), static_cast<std::size_t>(prompts)) << step.at;
    if (step.at == 20.0) {
      bool waited = false;
      for (const auto& e : logs.Entries()) waited |= e.text.rfind("WAITING RATE US FOR: ", 0) == 0;
      EXPECT_TRUE(waited);
    }
  }

  // A later run: three minutes first.
  Restart();
  auto owned = std::make_unique<FakeInAppReviewBackend>();
  fake = owned.get();
  RateUsManager::Instance().SetBackend(std::move(owned));
  RateUsManager::Instance().Init(false);
  Seconds(60.0);
  EXPECT_FALSE(RateUsManager::Instance().ShowAfterCompletedLevels(5));
  Seconds(121.0);
  EXPECT_TRUE(RateUsManager::Instance().ShowAfterCompletedLevels(5));
}

// A prompt whose review flow fails still counts as shown: the profile is marked, the wait starts
// again and the error is logged by its name, so a broken store never makes the game ask again.
TEST_F(RateUsManagerTest, AFailedReviewFlowStillCountsAsShown) {
  for (const ReviewErrorCode failure :
       {ReviewErrorCode::ErrorRequestingFlow, ReviewErrorCode::ServiceUnavailable}) {
    Restart();
    auto owned = std::make_unique<FakeInAppReviewBackend>();
    fake = owned.get();
    RateUsManager::Instance().SetBackend(std::move(owned));
    auto& data = profile::DataManager::Instance();
    data.Init("MainProfile", false, std::make_shared<profile::DefaultProfile>(), "EN");
    Frames(1);
    auto& rateUs = RateUsManager::Instance();
    rateUs.Init(true);
    Seconds(31.0);
    logs.Clear();
    ASSERT_TRUE(rateUs.ShowAfterCompletedLevels(2));
    fake->AnswerRequest(failure);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, services::ToString(failure)));
    EXPECT_TRUE(data.GetCurrentData().TimeShowRateUse);
    EXPECT_TRUE(rateUs.IsDisplayInSession());
    EXPECT_EQ(rateUs.CurrentTimeBetweenRateUs(), 180.0);
    EXPECT_FALSE(rateUs.CheckShowTime());
    EXPECT_TRUE(fake->launches.empty());
  }
}

}  // namespace
}  // namespace hc::testing
