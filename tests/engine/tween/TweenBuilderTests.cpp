#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace {
using namespace hc::engine;
using hc::testing::TweenTest;

// Gives the angle in degrees between two rotations. The absolute value makes q and -q count as
// equal, since both describe the same rotation, and the cap at 1 keeps rounding from pushing acos
// outside its domain, which would give NaN.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
  const float d = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
  return glm::degrees(2.0f * std::acos(d));
}

TEST_F(TweenTest, ShakeRotationMovesAndEndsExactlyAtTheStartRotation) {
  Random::Seed(7);
  auto& cam = GameObject::Create("camera").GetTransform();
  cam.SetLocalEulerAngles({10, 20, 30});
  const glm::quat start = cam.LocalRotation();
  Tween shake = Tweens::ShakeRotation(cam, 1.5f, {1, 1, 0}, 15, 90, true).SetId("DShake");
  float largest = 0.0f;
  // The shake lasts 90 frames, so 89 of them sample it while it still runs and the single frame
  // after the loop is the one that ends it.
  for (int i = 0; i < 89; ++i) {
    Frames(1);
    largest = std::max(largest, AngleBetween(start, cam.LocalRotation()));
  }
  EXPECT_GT(largest, 0.3f) << "it shook";
  EXPECT_LT(largest, 1.5f) << "never beyond the strength of about one degree per axis";
  Frames(1);
  EXPECT_FALSE(shake.IsActive());
  // Compared without a tolerance: the last step has to put back the stored start, not a rotation
  // that is merely close to it.
  EXPECT_EQ(cam.LocalRotation(), start);
}

TEST_F(TweenTest, ShakeKilledWithCompleteAlsoRestoresTheStart) {
  auto& cam = GameObject::Create("camera").GetTransform();
  cam.SetLocalEulerAngles({0, 45, 0});
  const glm::quat start = cam.LocalRotation();
  Tweens::ShakeRotation(cam, 1.0f, {5, 5, 5}, 10, 45, false).SetId("s");
  // Stops at 13 of 60 frames, so the kill below has a displaced rotation to undo. The check before
  // it proves that the camera really had moved.
  Frames(13);
  EXPECT_GT(AngleBetween(start, cam.LocalRotation()), 0.01f);
  Tweens::Kill("s", true);
  EXPECT_EQ(cam.LocalRotation(), start);
}

// The path begins at the body's own position, the origin, which is not in the list, so its length
// is 20. Linear ease makes distance proportional to time: 30 of 60 frames cover 10 units, and 45
// cover 15, which is 5 up the second leg.
TEST_F(TweenTest, LinearPathKeepsAnEvenSpeedAlongItsLength) {
  auto& body = GameObject::Create("body").GetTransform();
  // 10 along x, then 10 along y: at half time the body is at the corner.
  Tween t = Tweens::Path(body, {{10, 0, 0}, {10, 10, 0}}, 1.0f, PathType::Linear, 10).SetEase(Ease::Linear);
  Frames(30);
  EXPECT_NEAR(glm::length(body.Position() - glm::vec3(10, 0, 0)), 0.0f, 1e-3f);
  Frames(15);
  EXPECT_NEAR(glm::length(body.Position() - glm::vec3(10, 5, 0)), 0.0f, 1e-3f);
  Frames(15);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(body.Position(), glm::vec3(10, 10, 0));
}

TEST_F(TweenTest, CurvedPathPassesThroughItsPointsAndEndsOnTheLast) {
  auto& body = GameObject::Create("body").GetTransform();
  const glm::vec3 mid(1, 0.5f, 1), end(2, 0.1f, 2);
  Tweens::Path(body, {mid, end}, 1.0f, PathType::CatmullRom, 10).SetEase(Ease::Linear);
  // Starts huge so that the first sample replaces it. Frames rarely land exactly on the middle
  // point, so the nearest sample is tested: the two straight legs add up to about 2.97 units,
  // roughly 0.05 a frame on average.
  float closestToMid = 1e9f;
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    closestToMid = std::min(closestToMid, glm::length(body.Position() - mid));
  }
  EXPECT_LT(closestToMid, 0.05f);
  EXPECT_EQ(body.Position(), end);
}

TEST_F(TweenTest, RotationsTakeTheShortWayToTheirEnd) {
  auto& turret = GameObject::Create("turret").GetTransform();
  Tweens::LocalRotate(turret, glm::vec3(0, 180, 0), 0.5f);
  Frames(30);
  EXPECT_LT(AngleBetween(turret.LocalRotation(), Transform::EulerToQuat({0, 180, 0})), 0.01f);
  // Starts from the 180 degrees reached above. Halfway along the short way is 175; the long way
  // round would be at 355 by then, half a turn off. Linear ease is needed for half the time to
  // mean half the angle.
  Tweens::Rotate(turret, glm::vec3(0, 170, 0), 0.5f).SetEase(Ease::Linear);
  Frames(15);
  EXPECT_NEAR(AngleBetween(turret.Rotation(), Transform::EulerToQuat({0, 175, 0})), 0.0f, 0.05f);
}

TEST_F(TweenTest, LookAtEndsFacingThePoint) {
  auto& turret = GameObject::Create("turret").GetTransform();
  turret.SetPosition({1, 0, 1});
  const glm::vec3 point(4, 0, 5);
  Tweens::LookAt(turret, point, 0.2f).SetUnscaled();
  Frames(12);
  // The offset to the point is (3, 0, 4), so the facing direction should be (0.6, 0, 0.8). A dot
  // product of two unit vectors reaches 1 only when they point the same way.
  EXPECT_NEAR(glm::dot(turret.Forward(), glm::normalize(point - turret.Position())), 1.0f, 1e-4f);
}

TEST_F(TweenTest, AxisMovesTouchOnlyTheirAxis) {
  auto& tip = GameObject::Create("tip").GetTransform();
  tip.SetLocalPosition({1, 2, 3});
  Tweens::LocalMoveY(tip, 0.4f, 0.5f);
  auto& deco = GameObject::Create("deco").GetTransform();
  deco.SetPosition({5, 6, 7});
  Tweens::MoveAxis(deco, Axis::Z, -1.0f, 0.5f);
  Frames(30);
  // Exact comparison also covers the components that were not animated: a builder that wrote the
  // whole vector with altered x or z would fail here.
  EXPECT_EQ(tip.LocalPosition(), glm::vec3(1, 0.4f, 3));
  EXPECT_EQ(deco.Position(), glm::vec3(5, 6, -1));
}

// Stand-ins for UI widgets with the accessors the UI builders rely on.
class Group : public Component {
 public:
  // Fade works through this pair when the widget has one. Picture has no such pair, so there Fade
  // changes the fourth component of its colour instead.
  float Alpha() const { return _alpha; }
  void SetAlpha(float a) { _alpha = a; }
  float _alpha = 0.0f;
};
class Picture : public Component {
 public:
  glm::vec4 Color() const { return _color; }
  void SetColor(const glm::vec4& c) { _color = c; }
  float FillAmount() const { return _fill; }
  void SetFillAmount(float f) { _fill = f; }
  glm::vec2 AnchoredPosition() const { return _anchored; }
  void SetAnchoredPosition(const glm::vec2& p) { _anchored = p; }
  // The three colour channels differ from each other and from zero, so a fade that disturbed or
  // mixed them would show up.
  glm::vec4 _color{0.2f, 0.4f, 0.6f, 1.0f};
  float _fill = 0.0f;
  glm::vec2 _anchored{0.0f};
};
class Slider : public Component {
 public:
  float Value() const { return _value; }
  void SetValue(float v) { _value = v; }
  float _value = 0.0f;
};

TEST_F(TweenTest, WidgetBuildersReachTheirEnds) {
  auto& ui = GameObject::Create("ui");
  auto& group = ui.AddComponent<Group>();
  auto& picture = ui.AddComponent<Picture>();
  auto& slider = ui.AddComponent<Slider>();
  Tweens::Fade(group, 1.0f, 0.2f);
  Tweens::Fade(picture, 0.0f, 0.2f);
  Tweens::FillAmount(picture, 0.75f, 0.2f);
  Tweens::Value(slider, 1.0f, 0.2f);
  Tweens::AnchorPos(picture, {0, -960}, 0.2f);
  Frames(12);
  EXPECT_FLOAT_EQ(group._alpha, 1.0f);
  EXPECT_EQ(picture._color, glm::vec4(0.2f, 0.4f, 0.6f, 0.0f)) << "only the opacity changes";
  EXPECT_FLOAT_EQ(picture._fill, 0.75f);
  EXPECT_FLOAT_EQ(slider._value, 1.0f);
  EXPECT_EQ(picture._anchored, glm::vec2(0, -960));
  // Zero means that the finished tween is no longer registered under the slider.
  EXPECT_EQ(Tweens::KillTarget(&slider), 0);
}

TEST_F(TweenTest, TweensCreatedInACallbackStartInTheNextPass) {
  // Stays at -1 until the inner wait completes, then holds the number of that frame. The outer
  // wait ends in frame 1 and creates the inner one, which must sit out the rest of that pass and
  // so ends in frame 2.
  int innerDone = -1;
  Tweens::Wait(0.0f).OnComplete(
      [&] { Tweens::Wait(0.0f).OnComplete([&] { innerDone = static_cast<int>(Time::FrameCount()); }); });
  Frames(1);
  EXPECT_EQ(innerDone, -1);
  Frames(1);
  EXPECT_EQ(innerDone, 2);
}

class Waiter : public Component {
 public:
  // Suspends until the tween ends, whether it completed or was killed, then records the frame. The
  // handle is taken by value, so the coroutine keeps its own copy while suspended.
  Routine Run(Tween t) {
    co_await t.WaitForCompletion();
    resumedAt = Time::FrameCount();
  }
  long long resumedAt = -1;
};

TEST_F(TweenTest, ARoutineCanAwaitATween) {
  auto& waiter = GameObject::Create("waiter").AddComponent<Waiter>();
  Tween t = FloatTo(1.0f, 0.5f);
  waiter.StartRoutine(waiter.Run(t));
  Frames(30);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(waiter.resumedAt, -1) << "routines wait for the frame after";
  Frames(1);
  // The tween ends in frame 30 and the routine resumes one frame later.
  EXPECT_EQ(waiter.resumedAt, 31);
}

TEST_F(TweenTest, AwaitingAKilledTweenResumesToo) {
  auto& waiter = GameObject::Create("waiter").AddComponent<Waiter>();
  // Five seconds is far more than the four frames played, so only the kill can wake the routine.
  // It happens between frames 3 and 4, hence the 4 below.
  Tween t = FloatTo(1.0f, 5.0f);
  waiter.StartRoutine(waiter.Run(t));
  Frames(3);
  t.Kill();
  Frames(1);
  EXPECT_EQ(waiter.resumedAt, 4);
}

// Tweens::Float answers a missing function with an inactive handle and a logged error, unlike the
// manager's AddFloat, which turns such a call into a plain wait.
TEST_F(TweenTest, AValueTweenWithoutASetterIsRefused) {
  Tween t = Tweens::Float(
      nullptr, [] { return 0.0f; }, nullptr, 1.0f, 1.0f);
  EXPECT_FALSE(t.IsActive());
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "Tweens: a value tween needs both a getter and a setter"));
}

}  // namespace
