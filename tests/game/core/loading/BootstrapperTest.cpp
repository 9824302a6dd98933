// The boot scene: it starts the ad network, waits for it behind its bar or unseen, and loads the
// next scene of the build; never longer than its configured limit.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/Bootstrapper.h"
#include "game/core/BootstrapperFakeLoading.h"
#include "tests/game/core/loading/LoadingFixture.h"

namespace hc::core {
namespace {

struct BootSetup {
  std::optional<BootstrapperConfig> config = BootstrapperConfig{};
  bool withBar = true;
  bool withAds = true;
};

class BootstrapperTest : public hc::testing::LoadingFixture {
 protected:
  static constexpr float kBarTime = 1.8f;
  static constexpr float kBarStop = 1.2f;

  // "boot" then "next" in the build order. The service lives across scenes, made before the boot.
  void Build(BootSetup setup) {
    if (setup.withAds) AddServices();
    engine().Scenes().Register("boot", [this, setup](engine::Scene&) {
      auto& boot = engine::GameObject::Create("Bootstrapper").AddComponent<Bootstrapper>();
      boot._bootstrapperConfig = setup.config;
      if (!setup.withBar) return;
      auto& object = engine::GameObject::Create("Bar");
      barObject = &object;
      object.SetActive(false);  // the boot shows it when it starts it
      auto& bootBar = object.AddComponent<BootstrapperFakeLoading>();
      bootBar._fakeTimeValue = kBarTime;
      bootBar._stopTimeValue = kBarStop;
      boot._bootstrapperFakeLoading.Reset(&bootBar);
      this->bootBar = &bootBar;
    });
    engine().Scenes().Register("next", [](engine::Scene&) {});
    engine().Scenes().LoadScene("boot");
    engine().LoadPendingSceneNow();
    bootedAt = engine::Time::RealtimeSinceStartup();
  }
  bool InNext() { return engine().Scenes().ActiveScene().Name() == "next"; }
  double SinceBoot() const { return engine::Time::RealtimeSinceStartup() - bootedAt; }

  engine::GameObject* barObject = nullptr;
  BootstrapperFakeLoading* bootBar = nullptr;
  double bootedAt = 0.0;
};

TEST_F(BootstrapperTest, SkipGoesOnAfterOneFrameWithoutStartingTheAdNetwork) {
  BootstrapperConfig skip;
  skip._skipBootstrapperScene = true;
  Build({.config = skip});
  Frames(1);  // the boot starts
  EXPECT_FALSE(InNext());
  EXPECT_FALSE(engine().Scenes().HasPendingLoad());
  Frames(1);  // one frame later it asks for the next scene
  EXPECT_TRUE(InNext());
  EXPECT_FALSE(ads::AdsService::Instance().InitialProcess());
  EXPECT_EQ(admob->initializeCalls, 0);
}

TEST_F(BootstrapperTest, TheBarFillsStandsForTheNetworkAndGoesOnOnceItIsUp) {
  Build({});
  EXPECT_FALSE(barObject->ActiveSelf());
  Frames(2);
  EXPECT_TRUE(ads::AdsService::Instance().InitialProcess()) << "the boot starts the network";
  EXPECT_TRUE(barObject->ActiveSelf()) << "the bar shows once the boot starts it";
  ASSERT_TRUE(RunUntil([this] { return bootBar->VisualLoad() > 0.5f; }, 2.0));
  EXPECT_TRUE(bootBar->IsLoading());

  Seconds(2.0);
  const float atStop = bootBar->VisualLoad();
  EXPECT_NEAR(atStop, kBarStop / kBarTime, 0.02f) << "the bar stands at its stop point";
  EXPECT_FALSE(InNext());
  StartAds();
  ASSERT_TRUE(RunUntil([this] { return InNext(); }, 1.0));
  EXPECT_FALSE(logs.Contains(engine::LogLevel::Warning, "ADS: the ad network is not ready"));
}

TEST_F(BootstrapperTest, ANetworkUpBeforeTheStopPointDoesNotHoldTheBar) {
  Build({});
  Frames(2);
  StartAds();
  int heard = 0;
  bootBar->OnLoadNextScene().Connect([&] { ++heard; });
  ASSERT_TRUE(RunUntil([this] { return InNext(); }, 3.0));
  EXPECT_NEAR(SinceBoot(), kBarTime + 0.1, 0.1);
  EXPECT_EQ(heard, 1) << "listeners hear the end of the bar";
}

struct CapCase {
  const char* name;
  bool withFakeLoading;  // the configuration's choice
  bool barInScene;
};

class BootWaitCap : public BootstrapperTest, public ::testing::WithParamInterface<CapCase> {};

// Regression: the boot waited for the network without limit, so offline or without consent the
// game never started. A network that never comes up now holds the boot for the configured time.
TEST_P(BootWaitCap, ANetworkThatNeverComesUpHoldsTheBootOnlyForTheLimit) {
  BootstrapperConfig config;
  config._initializeAdsWithFakeLoading = GetParam().withFakeLoading;
  config._maxAdsWaitSeconds = 3.0f;
  Build({.config = config, .withBar = GetParam().barInScene});
  ASSERT_TRUE(RunUntil([this] { return InNext(); }, 10.0)) << "the boot never went on";
  EXPECT_TRUE(ads::AdsService::Instance().InitialProcess()) << "the network was asked to start";
  EXPECT_FALSE(ads::AdsService::Instance().IsInitialized());
  // Behind the bar the wait begins at its stop point and the bar then fills; unseen it begins at
  // once. Either way 0.1 s pass before the next scene.
  const bool bar = GetParam().withFakeLoading && GetParam().barInScene;
  const double expected = (bar ? kBarStop + 3.0 + (kBarTime - kBarStop) : 3.0) + 0.1;
  EXPECT_NEAR(SinceBoot(), expected, 0.1);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning,
                            "ADS: the ad network is not ready after 3 s; the game starts without it"));
}

INSTANTIATE_TEST_SUITE_P(Paths, BootWaitCap,
                         ::testing::Values(CapCase{"BehindTheBar", true, true},
                                           CapCase{"Unseen", false, true},
                                           CapCase{"BarMissing", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BootstrapperTest, TheWaitLimitIsRealTimeSoAPausedClockDoesNotStretchIt) {
  BootstrapperConfig config;
  config._initializeAdsWithFakeLoading = false;
  config._maxAdsWaitSeconds = 2.0f;
  Build({.config = config});
  auto& pause = engine::GameObject::Create("Pause");
  const auto request = engine().TimeScales().Request(pause, 0.0f);
  Seconds(2.5);
  EXPECT_FALSE(InNext());
  engine().TimeScales().Release(request);  // the rest of the boot (0.1 s) is on game time
  ASSERT_TRUE(RunUntil([this] { return InNext(); }, 1.0));
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning,
                            "ADS: the ad network is not ready after 2 s; the game starts without it"));
}

struct MissingCase {
  const char* name;
  bool config;
  bool ads;
  const char* error;
};

class BootMissing : public BootstrapperTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(BootMissing, LogsWhatIsMissingAndStays) {
  BootSetup setup;
  if (!GetParam().config) setup.config.reset();
  setup.withAds = GetParam().ads;
  Build(setup);
  Seconds(10.0);
  EXPECT_EQ(engine().Scenes().ActiveScene().Name(), "boot");
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, GetParam().error));
}

INSTANTIATE_TEST_SUITE_P(Cases, BootMissing,
                         ::testing::Values(MissingCase{"Config", false, true,
                                                       "Error BootstrapperConfig is NULL"},
                                           MissingCase{"AdService", true, false, "Error AdsService is NULL"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BootstrapperTest, TheLastSceneOfTheBuildHasNoNextOne) {
  engine().Scenes().Register("only", [](engine::Scene&) {
    engine::GameObject::Create("Bootstrapper").AddComponent<Bootstrapper>();
  });
  engine().Scenes().LoadScene("only");
  engine().LoadPendingSceneNow();
  engine::FindObjectOfType<Bootstrapper>()->LoadNextScene();
  Frames(1);
  EXPECT_EQ(engine().Scenes().ActiveScene().Name(), "only");
  EXPECT_TRUE(
      logs.Contains(engine::LogLevel::Error, "Bootstrapper: no scene after 'only' in the build order"));
}

}  // namespace
}  // namespace hc::core
