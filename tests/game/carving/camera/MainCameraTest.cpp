/*
 * Steps the carving camera through engine frames and checks how it follows a target, lets one go,
 * tweens into its game pose and shakes. The fixture hangs the camera under a rig and makes a
 * separate target. The order of calls matters: SetTarget takes the offset from where camera and
 * target stand at that moment, so tests place both first and move the target afterwards.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "game/carving/camera/MainCamera.h"
#include "tests/support/EngineTest.h"

namespace hc::carving {
namespace {

class MainCameraTest : public hc::testing::EngineTest {
 protected:
  MainCameraTest() {
    engine().AddSystem<engine::TweenManager>();
    rig = &engine::GameObject::Create("Rig");
    engine::GameObject& object = engine::GameObject::Create("Camera", &rig->GetTransform());
    object.GetTransform().SetPosition({0.0f, 5.0f, -8.0f});
    follow = &object.AddComponent<MainCamera>();
    target = &engine::GameObject::Create("Player").GetTransform();
    Frames(1);
  }
  glm::vec3 Position() const { return follow->GetTransform().Position(); }

  engine::GameObject* rig = nullptr;
  MainCamera* follow = nullptr;
  engine::Transform* target = nullptr;
};

TEST_F(MainCameraTest, ClosesItsShareOfTheGapEachFrame) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float speed;
    float share;  // of the gap closed by one frame of 1/60 s
  };
  // The share is speed times frame time, held between 0 and 1: 6/60 is 0.1, 30/60 is 0.5, and
  // 600/60 would be 10 but stops at the goal. Zero, negative and NaN speeds close nothing.
  const Case cases[] = {{6.0f, 0.1f}, {30.0f, 0.5f}, {600.0f, 1.0f},
                        {0.0f, 0.0f}, {-4.0f, 0.0f}, {nan, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    target->SetPosition({0.0f, 0.0f, 0.0f});
    follow->GetTransform().SetPosition({0.0f, 5.0f, -8.0f});
    follow->SetTarget(target);
    EXPECT_EQ(follow->CurOffset(), glm::vec3(0.0f, 5.0f, -8.0f)) << "it holds the offset it found";
    follow->_smoothSpeed = c.speed;
    target->SetPosition({6.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_NEAR(Position().x, 6.0f * c.share, 1e-4f);
    EXPECT_NEAR(Position().y, 5.0f, 1e-4f);
  }
}

TEST_F(MainCameraTest, WithoutATargetItStaysPut) {
  follow->_smoothSpeed = 10.0f;
  follow->SetTarget(target);
  // The target is destroyed, not cleared through SetTarget, so the camera has to notice the loss
  // by itself.
  engine::GameObject::Destroy(&target->GetGameObject());
  Frames(1);
  const glm::vec3 before = Position();
  Frames(10);
  EXPECT_EQ(Position(), before);
  EXPECT_EQ(follow->Target(), nullptr);
}

TEST_F(MainCameraTest, LetsAFallingTargetGoWhenAskedTo) {
  for (bool check : {false, true}) {
    SCOPED_TRACE(check);
    // Letting go also detaches the camera, so each pass hangs it under the rig again.
    follow->GetTransform().SetParent(&rig->GetTransform());
    target->SetPosition({0.0f, 0.0f, 0.0f});
    follow->SetTarget(target);
    follow->_needCheckDownCamera = check;
    follow->_smoothSpeed = 6.0f;
    // Depths of 4.9 and 5.1 bracket the limit. With the check off, both keep the target.
    target->SetPosition({0.0f, -4.9f, 0.0f});
    Frames(1);
    EXPECT_EQ(follow->Target(), target);
    target->SetPosition({0.0f, -5.1f, 0.0f});
    Frames(1);
    EXPECT_EQ(follow->Target() == nullptr, check);
    EXPECT_EQ(follow->GetTransform().Parent() == nullptr, check);
  }
}

TEST_F(MainCameraTest, ToGamePositionTweensTheOffsetAndTheTurnAndHidesTheCelebration) {
  engine::GameObject& fireworks = engine::GameObject::Create("Fireworks");
  follow->_winObjects = {&fireworks, nullptr};
  follow->_gameOffset = {0.0f, 3.0f, -4.0f};
  follow->_gameRotation = {30.0f, 0.0f, 0.0f};
  follow->_smoothGameSpeed = 0.5f;
  // 1000/60 is above 1, so the follow closes the whole gap each frame and the position shows the
  // tweened offset without lag.
  follow->_smoothSpeed = 1000.0f;
  follow->SetTarget(target);
  follow->ShowFireworks();
  EXPECT_TRUE(fireworks.ActiveSelf());
  follow->ToGamePosition();
  EXPECT_FALSE(fireworks.ActiveSelf());
  EXPECT_TRUE(engine::Tweens::IsTweening(MainCamera::kPositionTweenId));
  EXPECT_TRUE(engine::Tweens::IsTweening(MainCamera::kRotationTweenId));
  // The 0.5 s tweens take 30 frames; one more covers rounding.
  Frames(31);
  EXPECT_EQ(follow->CurOffset(), glm::vec3(0.0f, 3.0f, -4.0f));
  EXPECT_NEAR(glm::distance(Position(), glm::vec3(0.0f, 3.0f, -4.0f)), 0.0f, 1e-4f);
  const glm::quat expected = engine::Transform::EulerToQuat({30.0f, 0.0f, 0.0f});
  // A quaternion and its negative are the same turn, so the sign of the dot product is dropped.
  EXPECT_NEAR(std::fabs(glm::dot(follow->GetTransform().Rotation(), expected)), 1.0f, 1e-5f);
}

TEST_F(MainCameraTest, ShakesReturnExactlyToTheRestPose) {
  follow->_timeShake = 1.0f;
  follow->_directionShake = {2.0f, 2.0f, 0.0f};
  // -1 matches no frame and gives a single shake; 10 and 40 restart one that is still running. The
  // last restart ends near frame 100, well inside the 150 stepped.
  for (int restart : {-1, 10, 40}) {
    SCOPED_TRACE(restart);
    const glm::quat rest = follow->GetTransform().LocalRotation();
    follow->Shake();
    bool moved = false;
    for (int frame = 0; frame < 150; ++frame) {
      if (frame == restart) follow->Shake();
      Frames(1);
      moved = moved || follow->GetTransform().LocalRotation() != rest;
    }
    EXPECT_TRUE(moved);
    EXPECT_FALSE(follow->IsShaking());
    EXPECT_EQ(follow->GetTransform().LocalRotation(), rest);
  }
}

}  // namespace
}  // namespace hc::carving
