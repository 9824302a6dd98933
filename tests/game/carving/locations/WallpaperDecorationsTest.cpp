/*
 * Checks the decorations that drift along a path between two markers of a wallpaper set. The
 * fixture creates the markers and three decorations under one root; Path() then places the
 * markers, fills in the animation and calls Init(). After that only simulated time moves anything,
 * and the tests compare positions with the distance a steady speed should cover.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "game/carving/locations/AnimationWallpaper.h"
#include "game/carving/locations/WallpaperObject.h"
#include "tests/support/EngineTest.h"

namespace hc::carving {
namespace {

class AnimationWallpaperTest : public testing::EngineTest {
 protected:
  AnimationWallpaperTest() {
    engine().AddSystem<engine::TweenManager>();
    auto& root = engine::GameObject::Create("Set");
    wallpaper = &root.AddComponent<WallpaperObject>();
    start = &engine::GameObject::Create("Start", &root.GetTransform()).GetTransform();
    end = &engine::GameObject::Create("End", &root.GetTransform()).GetTransform();
    // On a path from -10 to 10 these have 20, 10 and 2 units to go, or 4, 2 and 0.4 seconds at
    // five units per second. Their height of 1 differs from the markers' 0, so movement on the
    // wrong axis would show.
    for (float x : {-10.0f, 0.0f, 8.0f}) {
      auto& t = engine::GameObject::Create("Decoration", &root.GetTransform()).GetTransform();
      t.SetPosition({x, 1.0f, 4.0f});
      decorations.push_back(&t);
    }
  }
  void Path(glm::vec3 from, glm::vec3 to, glm::vec2 forward) {
    start->SetPosition(from);
    end->SetPosition(to);
    AnimationWallpaper animation;
    animation._startTransform.Reset(start);
    animation._endTransform.Reset(end);
    animation._speed = {4.0f, 4.0f};
    animation._forward = forward;
    for (engine::Transform* t : decorations) animation._fallTransforms.emplace_back(t);
    // The wallpaper stores a copy, so the animation has to be complete before this line.
    wallpaper->_animations = {animation};
    wallpaper->Init();
  }

  WallpaperObject* wallpaper = nullptr;
  engine::Transform* start = nullptr;
  engine::Transform* end = nullptr;
  std::vector<engine::Transform*> decorations;
};

TEST_F(AnimationWallpaperTest, DecorationsDriftToTheEndAtOneSpeedAndStartAgainFromTheStart) {
  Path({-10.0f, 0.0f, 4.0f}, {10.0f, 0.0f, 4.0f}, {1.0f, 0.0f});
  // Each takes its share of the four-second pass: five units per second, wherever it starts.
  Seconds(0.3);
  // 8 + 5 * 0.3 = 9.5, just short of the end at 10.
  EXPECT_NEAR(decorations[2]->Position().x, 9.5f, 0.1f);
  // One second in all: the first goes from -10 to -5 and the second from 0 to 5.
  Seconds(0.7);
  EXPECT_NEAR(decorations[0]->Position().x, -5.0f, 0.1f);
  EXPECT_NEAR(decorations[1]->Position().x, 5.0f, 0.1f);
  EXPECT_FLOAT_EQ(decorations[0]->Position().y, 1.0f) << "only the path's axis moves";
  // The third reached the end at 0.4 s and started over from the start.
  EXPECT_NEAR(decorations[2]->Position().x, -10.0f + 5.0f * 0.59f, 0.1f);
  EXPECT_TRUE(decorations[2]->GetGameObject().ActiveSelf());
  Seconds(10.0);
  for (engine::Transform* t : decorations) {
    EXPECT_GE(t->Position().x, -10.0f - 1e-3f);
    EXPECT_LE(t->Position().x, 10.0f + 1e-3f);
  }
}

// Regression: a path whose start and end stand at the same place divided by their distance, and
// the decorations flew off to infinity.
TEST_F(AnimationWallpaperTest, APathWithoutLengthLeavesTheDecorationsStill) {
  Path({3.0f, 0.0f, 4.0f}, {3.0f, 0.0f, 4.0f}, {1.0f, 1.0f});
  Seconds(2.0);
  EXPECT_FLOAT_EQ(decorations[0]->Position().x, -10.0f);
  EXPECT_FLOAT_EQ(decorations[1]->Position().z, 4.0f);
  // isfinite() rejects NaN as well as infinity, and either could come from dividing by a zero
  // length.
  for (engine::Transform* t : decorations) EXPECT_TRUE(std::isfinite(t->Position().x));
}

}  // namespace
}  // namespace hc::carving
