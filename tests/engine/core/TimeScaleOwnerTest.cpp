/*
 * Checks the owner that combines requests for a slower clock into the one global time scale. Each
 * request belongs to a GameObject and is known by the id that Request returns, which Change and
 * Release take. The lowest live request sets the scale, and the scale is 1 when none is left.
 * Requests end by release or with the destruction of their object.
 */
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc::engine;

struct TimeScales : hc::testing::EngineTest {
  TimeScales() {
    engine().Scenes().Register("a", [](Scene&) {});
    engine().Scenes().Register("b", [](Scene&) {});
    engine().Scenes().LoadScene(0);
    engine().LoadPendingSceneNow();
  }
  TimeScaleOwner& owner() { return engine().TimeScales(); }
};

TEST_F(TimeScales, OverlappingPausesRestoreTheClockOnlyWhenTheLastIsGivenBack) {
  GameObject& popup = GameObject::Create("popup");
  GameObject& ad = GameObject::Create("ad");
  const auto popupPause = owner().Request(popup, 0.0f);
  const auto adPause = owner().Request(ad, 0.0f);
  owner().Release(popupPause);
  EXPECT_EQ(Time::TimeScale(), 0.0f) << "the ad is still up";
  owner().Release(popupPause);  // a second release of the same request changes nothing
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  owner().Release(adPause);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(TimeScales, TheSlowestLiveRequestWinsAndChangesFollow) {
  GameObject& slow = GameObject::Create("slow");
  const auto motion = owner().Request(slow, 0.25f);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.25f);
  // One object may hold several requests at once. The scale follows the minimum: 0.25, then 0 with
  // the pause, 0.5 once the pause is released, and 1 at the end.
  const auto pause = owner().Request(slow, 0.0f);
  owner().Change(motion, 0.5f);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.0f) << "a pause under slow motion stays a pause";
  owner().Release(pause);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f);
  owner().Release(motion);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(TimeScales, BadScalesNeverSpeedTheGameUp) {
  GameObject& o = GameObject::Create("o");
  struct Case {
    float asked;
    // Requests are limited to 0 through 1, and NaN counts as a pause.
    float applied;
  } cases[] = {{std::numeric_limits<float>::quiet_NaN(), 0.0f},
               {-3.0f, 0.0f},
               {7.0f, 1.0f},
               {std::numeric_limits<float>::infinity(), 1.0f}};
  for (const Case& c : cases) {
    const auto id = owner().Request(o, c.asked);
    EXPECT_EQ(Time::TimeScale(), c.applied) << c.asked;
    // Without this the 0 from the first row would stay the lowest and hide the results of the
    // later ones.
    owner().Release(id);
  }
}

TEST_F(TimeScales, APauseLeftBehindByADestroyedObjectEndsWithTheSceneLoad) {
  // A popup destroyed with its scene without hiding used to leave the clock at 0 for every later
  // scene, freezing the loading bars.
  GameObject& keeper = GameObject::Create("ads");
  GameObject::DontDestroyOnLoad(keeper);
  const auto adPause = owner().Request(keeper, 0.0f);
  // The id is dropped, so only the popup's destruction in the scene load can end this request.
  owner().Request(GameObject::Create("popup"), 0.0f);
  engine().Scenes().LoadScene("b");
  Frames(1);
  EXPECT_EQ(owner().Count(), 1) << "the surviving ad keeps its pause";
  owner().Release(adPause);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
}

}  // namespace
