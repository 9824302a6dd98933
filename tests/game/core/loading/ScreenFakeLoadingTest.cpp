// The loading screen's bar: its time, its stop point and its end, on game time.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/game/core/loading/LoadingFixture.h"

namespace hc::core {
namespace {

class ScreenFakeLoadingTest : public hc::testing::LoadingFixture {
 protected:
  // A loading screen on its own, without a screen manager.
  void MakeScreen() {
    auto& object = engine::GameObject::Create("ScreenFakeLoading");
    screen = &object.AddComponent<ScreenFakeLoading>();
    bar = &engine::GameObject::Create("Fill", &object.GetTransform()).AddComponent<engine::Image>();
    bar->SetType(engine::Image::Type::Filled);
    screen->_loadImage.Reset(bar);
    object.SetActive(false);  // screens wait hidden until they are shown
  }
  FakeLoadingRequest Request(float time, float start, float stop, bool withStop) {
    FakeLoadingRequest request{.fakeTimeValue = time,
                               .startSliderValue = start,
                               .onStartLoadingAction = [this] { ++started; },
                               .onEndLoadingAction =
                                   [this] {
                                     ++ended;
                                     fillAtEnd = bar->FillAmount();
                                   },
                               .timeStop = stop};
    if (withStop)
      request.isCanContinueLoad = [this] {
        if (asked == 0) firstAskedAt = engine::Time::TimeSinceStart() - initAt;
        ++asked;
        return mayGoOn;
      };
    return request;
  }
  void Init(FakeLoadingRequest request) {
    initAt = engine::Time::TimeSinceStart();
    screen->Init(std::move(request));
  }

  int started = 0;
  int ended = 0;
  int asked = 0;
  bool mayGoOn = false;
  float fillAtEnd = -1.0f;
  double initAt = 0.0;
  double firstAskedAt = -1.0;
};

TEST_F(ScreenFakeLoadingTest, FillsFromItsStartToFullInItsTimeAndHidesAMomentAfterTheEnd) {
  MakeScreen();
  Init(Request(1.5f, 0.1f, 1.4f, false));
  EXPECT_EQ(started, 1) << "the start action runs as the loading starts";
  EXPECT_TRUE(screen->GetGameObject().ActiveInHierarchy()) << "a running loading is on screen";
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.1f);

  Seconds(0.75);
  EXPECT_NEAR(bar->FillAmount(), 0.1f + 0.75f * 0.9f / 1.5f, 0.02f);
  EXPECT_EQ(ended, 0);
  ASSERT_TRUE(RunUntil([this] { return ended == 1; }, 1.0));
  EXPECT_NEAR(engine::Time::TimeSinceStart() - initAt, 1.5, 0.05)
      << "without a stop check the bar never stops";
  EXPECT_FLOAT_EQ(fillAtEnd, 1.0f);
  EXPECT_TRUE(screen->GetGameObject().ActiveInHierarchy())
      << "the screen stays while the end action's screens come up";
  ASSERT_TRUE(RunUntil([this] { return !screen->GetGameObject().ActiveInHierarchy(); }, 0.5));
  EXPECT_FALSE(screen->IsShowed());
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(started, 1);
}

TEST_F(ScreenFakeLoadingTest, StandsAtTheStopPointUntilTheSceneMayGoOn) {
  MakeScreen();
  Init(Request(1.5f, 0.1f, 1.4f, true));
  ASSERT_TRUE(RunUntil([this] { return screen->IsWaitingAtStop(); }, 2.0));
  EXPECT_GE(firstAskedAt, 1.4) << "the scene is asked only once the bar reached the stop point";
  const float atStop = bar->FillAmount();
  EXPECT_NEAR(atStop, 0.1f + 1.4f * 0.9f / 1.5f, 0.02f);

  Seconds(10.0);
  EXPECT_EQ(ended, 0) << "the end action never runs while the scene says no";
  EXPECT_FLOAT_EQ(bar->FillAmount(), atStop) << "the bar stands still at the stop point";
  EXPECT_GT(asked, 500) << "asked every frame";
  EXPECT_TRUE(screen->IsWaitingAtStop());

  mayGoOn = true;
  ASSERT_TRUE(RunUntil([this] { return ended == 1; }, 0.3));
  EXPECT_FLOAT_EQ(fillAtEnd, 1.0f);
  ASSERT_TRUE(RunUntil([this] { return !screen->GetGameObject().ActiveInHierarchy(); }, 0.5));
  const int askedWhenDone = asked;
  Seconds(1.0);
  EXPECT_EQ(asked, askedWhenDone) << "once it may go on it is not asked again";
  EXPECT_EQ(ended, 1);
}

// Regression: the end was checked before the stop, so one long frame that carried the bar past
// both (a hitch while the scene builds) ran the end action over a scene that was not wired.
TEST_F(ScreenFakeLoadingTest, AFrameThatJumpsPastTheStopAndTheEndStillWaitsForTheScene) {
  MakeScreen();
  Init(Request(0.3f, 0.0f, 0.2f, true));
  engine().RunFrame(0.5);  // one frame of the longest step the clock takes
  ASSERT_GE(engine::Time::TimeSinceStart() - initAt, 0.3);
  Frames(30);
  EXPECT_EQ(ended, 0);
  EXPECT_GT(asked, 0);
  mayGoOn = true;
  ASSERT_TRUE(RunUntil([this] { return ended == 1; }, 0.2));
}

// A second Init restarts the loading with the new values; the first one's end never runs.
TEST_F(ScreenFakeLoadingTest, ASecondInitReplacesTheRunningLoading) {
  MakeScreen();
  Init(Request(1.0f, 0.0f, 0.0f, false));
  Seconds(0.5);
  int secondEnded = 0;
  screen->Init({.fakeTimeValue = 2.0f, .onEndLoadingAction = [&] { ++secondEnded; }});
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.0f);
  EXPECT_FLOAT_EQ(screen->_fakeTimeValue, 2.0f);
  Seconds(1.0);
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(secondEnded, 0);
  ASSERT_TRUE(RunUntil([&] { return secondEnded == 1; }, 1.1));
  EXPECT_EQ(ended, 0);
}

struct BadValues {
  const char* name;
  float time;
  float start;
  float fillAtStart;
};

class ScreenFakeLoadingBadValues : public ScreenFakeLoadingTest,
                                   public ::testing::WithParamInterface<BadValues> {};

// Nonsense times end the loading at once instead of never, and the bar stays within 0..1.
TEST_P(ScreenFakeLoadingBadValues, EndAtOnceWithTheBarInRange) {
  MakeScreen();
  Init(Request(GetParam().time, GetParam().start, 0.0f, false));
  EXPECT_FLOAT_EQ(bar->FillAmount(), GetParam().fillAtStart);
  Frames(1);
  EXPECT_EQ(ended, 1);
  EXPECT_FLOAT_EQ(fillAtEnd, GetParam().fillAtStart);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ScreenFakeLoadingBadValues,
    ::testing::Values(BadValues{"ZeroTime", 0.0f, 0.3f, 0.3f}, BadValues{"NegativeTime", -2.0f, 0.3f, 0.3f},
                      BadValues{"NaNTime", std::numeric_limits<float>::quiet_NaN(), 0.5f, 0.5f},
                      BadValues{"StartBelowZero", 0.0f, -1.0f, 0.0f},
                      BadValues{"StartAboveOne", 0.0f, 4.0f, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// The bar runs on game time: a live pause holds it, and a pause whose owner went with the last
// scene must not (a stale 0 once froze every later loading for good).
TEST_F(ScreenFakeLoadingTest, ALoadingAfterASceneSwitchWithAStalePauseCompletes) {
  engine().Scenes().Register("paused", [](engine::Scene&) {
    auto& popup = engine::GameObject::Create("QuitPopup");
    engine::Engine::Current().TimeScales().Request(popup, 0.0f);  // never given back
  });
  engine().Scenes().Register("next", [](engine::Scene&) {});
  engine().Scenes().LoadScene("paused");
  engine().LoadPendingSceneNow();
  Frames(2);
  ASSERT_EQ(engine::Time::TimeScale(), 0.0f);

  // While the pause is live, the bar holds: it does run on game time.
  MakeScreen();
  Init(Request(1.5f, 0.1f, 1.4f, false));
  Seconds(3.0);
  EXPECT_EQ(ended, 0);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.1f);

  engine().Scenes().LoadScene("next");
  Frames(2);
  ASSERT_EQ(engine().Scenes().ActiveScene().Name(), "next");
  MakeScreen();
  Init(Request(1.5f, 0.1f, 1.4f, true));
  mayGoOn = true;
  EXPECT_TRUE(RunUntil([this] { return ended == 1; }, 2.0)) << "the stale pause froze the loading";
  EXPECT_FLOAT_EQ(fillAtEnd, 1.0f);
}

}  // namespace
}  // namespace hc::core
