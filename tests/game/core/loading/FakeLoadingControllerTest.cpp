// A game scene's loading as its orchestrator starts it: the state, the longer first loading while
// the start interstitial is pending, the interstitial rule at the end, and a scene without its
// loading screen.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/services/FirebaseAnalytics.h"
#include "tests/game/core/loading/LoadingFixture.h"
#include "tests/game/services/FakeAnalyticsBackend.h"

namespace hc::core {
namespace {

using Shows = std::vector<std::string>;

class FakeLoadingControllerTest : public hc::testing::LoadingFixture {
 protected:
  // The orchestrator's request as the main mode makes it.
  FakeLoadingRequest MainModeRequest() {
    return {.fakeTimeValue = 1.5f,
            .startSliderValue = 0.1f,
            .onStartLoadingAction = [this] { ++started; },
            .onEndLoadingAction = [this] { ++ended; },
            .isCanContinueLoad = [this] { return wired; },
            .timeStop = 1.4f};
  }
  // The scene with its screens after its first frame, the profile read.
  void Scene(int lastLevel) {
    AddServices();
    AddLoadingScreen();
    Frames(1);
    profile::DataManager::Instance().SetIdLevel(lastLevel);
  }
  // Runs one loading through to its end and says how long it lasted in game time.
  double Load() {
    const double from = engine::Time::TimeSinceStart();
    const int before = ended;
    controller->StartMenu(MainModeRequest(), base::StateGameEnum::Menu);
    EXPECT_TRUE(RunUntil([&] { return ended > before; }, 20.0));
    return engine::Time::TimeSinceStart() - from;
  }

  int started = 0;
  int ended = 0;
  bool wired = true;
};

struct StretchCase {
  const char* name;
  bool service;
  bool startShowUsed;
  bool providerStarting;
  float time;  // the loading's time once started
};

class FirstLoadingStretch : public FakeLoadingControllerTest,
                            public ::testing::WithParamInterface<StretchCase> {};

// 6 x 1.5 s while the start interstitial is still to come or the provider still starts; the stop
// point stays where the orchestrator put it.
TEST_P(FirstLoadingStretch, LastsSixTimesLongerWhileTheStartInterstitialIsPending) {
  const StretchCase& c = GetParam();
  if (c.service) AddServices();
  AddLoadingScreen();
  Frames(1);
  if (c.service) {
    if (c.providerStarting) ads::AdsService::Instance().ManualInitialization();  // the fake never answers
    ads::AdsService::Instance().SetIsStartShow(c.startShowUsed);
  }
  wired = false;
  GameManager::Instance().SetStateGame(base::StateGameEnum::Game);
  controller->StartMenu(MainModeRequest(), base::StateGameEnum::Menu);
  EXPECT_EQ(GameManager::Instance().CurrentStateGame(), base::StateGameEnum::Menu);
  EXPECT_TRUE(ScreenShown());
  EXPECT_EQ(started, 1);
  EXPECT_FLOAT_EQ(screen->_fakeTimeValue, c.time);

  const double from = engine::Time::TimeSinceStart();
  ASSERT_TRUE(RunUntil([this] { return screen->IsWaitingAtStop(); }, 2.0));
  EXPECT_NEAR(engine::Time::TimeSinceStart() - from, 1.4, 0.05) << "the stop point is not stretched";
  wired = true;
  ASSERT_TRUE(RunUntil([this] { return ended == 1; }, 10.0));
  EXPECT_NEAR(engine::Time::TimeSinceStart() - from, c.time, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Cases, FirstLoadingStretch,
                         ::testing::Values(StretchCase{"StartInterstitialPending", true, false, false, 9.0f},
                                           StretchCase{"ProviderStillStarting", true, true, true, 9.0f},
                                           StretchCase{"BothPending", true, false, true, 9.0f},
                                           StretchCase{"StartInterstitialUsed", true, true, false, 1.5f},
                                           StretchCase{"NoAdService", false, false, false, 1.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RuleCase {
  const char* name;
  bool firstMenuSeen;  // "IS_FIRST_MENU" already on the device
  int lastLevel;       // 0: the tutorial is not passed
  bool startShowUsed;
  Shows shown;
};

class InterstitialRule : public FakeLoadingControllerTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(InterstitialRule, ShowsWhatTheRunAndTheDeviceHaveEarned) {
  const RuleCase& c = GetParam();
  if (c.firstMenuSeen) engine::Prefs::SetInt(FakeLoadingController::kFirstMenuKey, 1);
  Scene(c.lastLevel);
  StartAds();
  ads::AdsService::Instance().SetIsStartShow(c.startShowUsed);

  controller->ShowInterstitial();
  EXPECT_EQ(Shown(), c.shown);
  EXPECT_TRUE(ads::AdsService::Instance().IsStartShow())
      << "after any loading the start interstitial had its turn";
  EXPECT_TRUE(engine::Prefs::HasKey(FakeLoadingController::kFirstMenuKey));
  EXPECT_EQ(engine::Prefs::GetInt(FakeLoadingController::kFirstMenuKey), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, InterstitialRule,
                         ::testing::Values(RuleCase{"FirstMenuEver", false, 5, false, {}},
                                           RuleCase{"FirstMenuEverInTheTutorial", false, 0, false, {}},
                                           RuleCase{"FirstMenuEverStartAlreadyUsed", false, 5, true, {}},
                                           RuleCase{"TutorialNotPassed", true, 0, false, {}},
                                           RuleCase{"TutorialNotPassedStartUsed", true, 0, true, {}},
                                           RuleCase{"StartInterstitialOncePerRun", true, 1, false, {"start"}},
                                           RuleCase{"ThenRegular", true, 1, true, {"regular"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A device's first run: the first menu shows nothing and marks the device; once the tutorial is
// passed, the next loading of the same run shows the regular interstitial, not the start one.
// The next run begins with the long loading and the start interstitial, and shows it only once.
TEST_F(FakeLoadingControllerTest, ARunShowsOneStartInterstitialAndNoneBeforeTheTutorialIsPassed) {
  Scene(0);
  StartAds();
  EXPECT_NEAR(Load(), 9.0, 0.05);
  EXPECT_TRUE(Shown().empty());
  EXPECT_TRUE(engine::Prefs::HasKey(FakeLoadingController::kFirstMenuKey));
  EXPECT_NEAR(Load(), 1.5, 0.05);
  EXPECT_TRUE(Shown().empty()) << "still in the tutorial";
  profile::DataManager::Instance().LevelUp();
  EXPECT_NEAR(Load(), 1.5, 0.05);
  EXPECT_EQ(Shown(), Shows{"regular"});

  engine().Quit();
  Restart();
  Systems();
  Scene(1);
  StartAds();
  EXPECT_NEAR(Load(), 9.0, 0.05);
  EXPECT_EQ(Shown(), Shows{"start"});
  start->Open();
  start->Close();
  // The next one asks for the regular interstitial (whether the network paces it right after
  // another full-screen ad is its own business), never for a second start one.
  EXPECT_NEAR(Load(), 1.5, 0.05);
  EXPECT_EQ(start->shows, 1);
}

// Without the advertising service a loading still ends: no interstitial, the end action runs.
TEST_F(FakeLoadingControllerTest, WithoutTheAdServiceTheLoadingStillEnds) {
  profile::DataManager::Instance().Init("MainProfile", false, std::make_shared<profile::DefaultProfile>(),
                                        "EN");
  AddLoadingScreen();
  Frames(1);
  EXPECT_NEAR(Load(), 1.5, 0.05);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "AdsService not awake"));
  EXPECT_FALSE(engine::Prefs::HasKey(FakeLoadingController::kFirstMenuKey));
}

// Regression: a game scene without its loading screen only reported the failed load, so its end
// action never ran and the scene stood still for good. Now it starts without a bar: the start
// action at once, the end action (after the interstitial rule) once the scene is wired.
TEST_F(FakeLoadingControllerTest, WithoutItsLoadingScreenTheSceneStillStartsAndReportsTheFailedLoad) {
  auto backend = std::make_shared<hc::testing::FakeAnalyticsBackend>();
  services::FirebaseAnalytics::Instance().UseBackend(backend);
  AddServices();
  AddController();
  Frames(1);
  backend->Finish(services::AnalyticsDependencyStatus::Available);
  Frames(1);
  backend->events.clear();

  wired = false;
  controller->StartMenu(MainModeRequest(), base::StateGameEnum::Menu);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(backend->events, std::vector<std::string>{"SendLogErrorLoad"});
  EXPECT_TRUE(logs.Contains(
      engine::LogLevel::Error,
      "FakeLoadingController: the scene has no ScreenFakeLoading; it starts without a loading bar"));
  Seconds(5.0);
  EXPECT_EQ(ended, 0) << "the end action waits until the scene is wired";
  wired = true;
  ASSERT_TRUE(RunUntil([this] { return ended == 1; }, 0.1));
  EXPECT_TRUE(engine::Prefs::HasKey(FakeLoadingController::kFirstMenuKey))
      << "the interstitial rule ran first";
  Seconds(1.0);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(started, 1);
}

}  // namespace
}  // namespace hc::core

namespace hc::core {
namespace {

// Hiding a screen stops its routine: a loading screen hidden early (a HideAll while the scene sets
// up its screens) would leave the scene without its end action for good.
TEST_F(FakeLoadingControllerTest, ALoadingScreenHiddenBeforeItsEndStillLetsTheSceneStart) {
  Scene(1);
  StartAds();
  wired = false;
  controller->StartMenu(MainModeRequest(), base::StateGameEnum::Menu);
  Seconds(0.5);
  ui::GUIController::Instance().HideAll();
  ASSERT_FALSE(screen->IsLoading());
  Seconds(2.0);
  EXPECT_EQ(ended, 0) << "the end action still waits until the scene is wired";
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning,
                            "FakeLoadingController: the loading screen went before its "
                            "bar was full; the scene goes on without it"));
  wired = true;
  ASSERT_TRUE(RunUntil([this] { return ended == 1; }, 0.1));
  EXPECT_TRUE(engine::Prefs::HasKey(FakeLoadingController::kFirstMenuKey))
      << "the interstitial rule ran first";

  // A loading that runs to its end is ended once, by its screen.
  logs.Clear();
  EXPECT_NEAR(Load(), 1.5, 0.1);
  Seconds(2.0);
  EXPECT_EQ(ended, 2);
  EXPECT_FALSE(logs.Contains(engine::LogLevel::Warning,
                             "FakeLoadingController: the loading screen went before its "
                             "bar was full; the scene goes on without it"));
}

}  // namespace
}  // namespace hc::core
