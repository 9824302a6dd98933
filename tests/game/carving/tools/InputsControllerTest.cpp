#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "app/templates/ToolTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdsService.h"
#include "game/carving/tools/CarvingLayers.h"
#include "game/carving/tools/IDynamicCamera.h"
#include "game/carving/tools/InputsController.h"
#include "tests/support/EngineTest.h"

namespace hc::carving {
namespace {

using engine::GameObject;
using engine::InputEvent;

struct CameraSpy : IDynamicCamera {
  std::vector<bool> zooms;
  int resets = 0, shakes = 0;
  void UpdateZoom(bool zoomIn) override { zooms.push_back(zoomIn); }
  void ResetZoom() override { ++resets; }
  void ShakeCamera() override { ++shakes; }
};

// A 540 x 960 screen (the headless default), a camera above the cookie looking down, a carving
// surface 4 x 4 on its layer, and the holder with the sewing needle.
class InputsTest : public testing::EngineTest {
 protected:
  InputsTest()
      : input(engine().AddSystem<engine::InputSystem>()), ui(engine().AddSystem<engine::UiSystem>()) {
    engine().AddSystem<engine::PhysicsSystem>();
    engine().AddSystem<engine::TweenManager>();
    app::RegisterToolTemplates();

    GameObject& surface = GameObject::Create("CarvingSurface");
    surface.SetLayer(kCarvingSurfaceLayer);
    surface.AddComponent<engine::BoxCollider>().SetSize({4.0f, 0.02f, 4.0f});
    surface.GetTransform().SetPosition({0.0f, -0.01f, 0.0f});

    GameObject& cameraObject = GameObject::Create("Camera");
    cameraObject.GetTransform().SetPosition({0.0f, 8.0f, 0.0f});
    cameraObject.GetTransform().LookAt({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    camera = &cameraObject.AddComponent<engine::Camera>();

    holder = &GameObject::Create("Tools").GetTransform();
    holder->SetPosition({0.0f, 0.0f, -1.5f});
    inputs = &GameObject::Create("Inputs").AddComponent<InputsController>();
    inputs->_toolsDestroyTransform = holder;
    inputs->_camera = camera;
    inputs->_layerMask = engine::Physics::LayerBit(kCarvingSurfaceLayer);
    inputs->_offsetVector3 = {0.0f, 100.0f, 0.0f};
    inputs->_dynamicCamera = &spy;
    inputs->SetNewTool(app::ToolTemplateName(1));
    Frames(40);  // first frame, and the needle's opening lift has ended
  }
  ~InputsTest() override {
    if (inputs) inputs->_dynamicCamera = nullptr;
  }

  float TipHeight() const { return inputs->CurrentNeedleTool()->GetTransform().LocalPosition().y; }
  void Press(glm::vec2 p) {
    input.Inject(InputEvent::Down(p));
    Frames(1);
  }
  void Drag(glm::vec2 p) {
    input.Inject(InputEvent::Move(p));
    Frames(1);
  }
  void Release(glm::vec2 p) {
    input.Inject(InputEvent::Up(p));
    Frames(1);
  }
  // Where the pointer ray through `screen` meets the surface's top.
  glm::vec3 SurfacePointUnder(glm::vec2 screen) const {
    const engine::Ray ray = camera->ScreenPointToRay(screen);
    const float t = -ray.origin.y / ray.direction.y;
    return ray.GetPoint(t);
  }

  engine::InputSystem& input;
  engine::UiSystem& ui;
  engine::Camera* camera = nullptr;
  engine::Transform* holder = nullptr;
  InputsController* inputs = nullptr;
  CameraSpy spy;
  const glm::vec2 centre{270.0f, 480.0f};
};

TEST_F(InputsTest, PressLowersDragMovesReleaseLifts) {
  ASSERT_NE(inputs->CurrentNeedleTool(), nullptr);
  EXPECT_NEAR(TipHeight(), 0.4f, 1e-4f);
  EXPECT_EQ(inputs->DefaultPosition(), glm::vec3(0.0f, 0.0f, -1.5f));
  inputs->Init(false);
  Press(centre);
  EXPECT_TRUE(inputs->ActiveInput());
  EXPECT_EQ(inputs->CurrentPos(), centre);
  Drag(centre + glm::vec2(60.0f, -40.0f));
  Frames(40);
  EXPECT_NEAR(TipHeight(), 0.0f, 1e-4f);
  const glm::vec3 expected =
      SurfacePointUnder(centre + glm::vec2(60.0f, -40.0f) + inputs->Multi() * glm::vec2(0, 100));
  EXPECT_NEAR(glm::distance(holder->Position(), expected), 0.0f, 1e-3f);
  Release(centre);
  EXPECT_FALSE(inputs->ActiveInput());
  Frames(40);
  EXPECT_NEAR(TipHeight(), 0.4f, 1e-4f);
}

TEST_F(InputsTest, ReleaseWithoutARecordedPressLeavesTheNeedleAlone) {
  // The press lands while input is off (a screen had the pointer); input comes back before the
  // release, which must not lift a needle that never went down.
  Press(centre);
  inputs->Init(false);
  inputs->CurrentNeedleTool()->GetTransform().SetLocalPosition({0.0f, 0.25f, 0.0f});
  Release(centre);
  EXPECT_FALSE(engine::Tweens::IsTweening(&inputs->CurrentNeedleTool()->GetTransform()));
  Frames(40);
  EXPECT_FLOAT_EQ(TipHeight(), 0.25f);
}

TEST_F(InputsTest, NothingHappensBeforeInitOrWhileDisabled) {
  const glm::vec3 start = holder->Position();
  for (int step = 0; step < 2; ++step) {
    SCOPED_TRACE(step);
    if (step == 1) {
      inputs->Init(false);
      inputs->DisableInput();
    }
    Press(centre);
    Drag(centre + glm::vec2(10.0f, 10.0f));
    EXPECT_FALSE(inputs->ActiveInput());
    EXPECT_EQ(holder->Position(), start);
    Release(centre);
  }
  EXPECT_TRUE(spy.zooms.empty());
}

// Regression: a finger held down through a level reload carved the new cookie from the needle's
// rest spot (one long drag lost level 2 twice). A finger down before input came, or through a
// cookie rebuild, moves nothing until it is lifted and pressed again.
TEST_F(InputsTest, AFingerHeldThroughAReloadWaitsForAFreshPress) {
  const glm::vec3 rest = holder->Position();
  for (const char* moment : {"held through the reload", "held through the rebuild"}) {
    SCOPED_TRACE(moment);
    if (std::string(moment) == "held through the reload") {
      Press(centre);  // the old scene's last press
      inputs->Init(false);
    } else {
      inputs->EnableInput();
      Press(centre);  // carving the cookie that is lost and rebuilt
      ASSERT_TRUE(inputs->ActiveInput());
      inputs->ResetTool(true);
      Frames(80);  // the holder is home again
      inputs->EnableInput();
    }
    Drag(centre + glm::vec2(30.0f, 20.0f));
    Drag(centre + glm::vec2(60.0f, 40.0f));
    EXPECT_NEAR(glm::distance(holder->Position(), rest), 0.0f, 1e-4f) << "the tool stays at rest";
    Release(centre);
    Press(centre);
    EXPECT_GT(glm::distance(holder->Position(), rest), 0.5f) << "a fresh press takes the tool";
    Release(centre);
    inputs->ResetTool(true);
    Frames(80);
  }
}

TEST_F(InputsTest, FingerOffsetScalesWithTheBanner) {
  struct Case {
    bool orthographic;
    float banner;
    float multi;
  };
  const Case cases[] = {
      {false, 0.0f, 960.0f / 1280.0f},
      {false, 100.0f, (960.0f + 1.15f * 100.0f) / 1280.0f},
      {false, 320.0f, (960.0f + 1.15f * 320.0f) / 1280.0f},
      {true, 320.0f, 1.0f},  // an orthographic view keeps the reference height
  };
  inputs->Init(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.banner);
    camera->orthographic = c.orthographic;
    ads::AdsService::Instance().SetAdBannerHeight(c.banner);
    EXPECT_FLOAT_EQ(inputs->MinHeight(), c.banner * 1.15f);
    Frames(1);  // the new height is used from the next frame on
    Press(centre);
    EXPECT_NEAR(inputs->Multi(), c.multi, 1e-5f);
    const glm::vec3 expected = SurfacePointUnder(centre + glm::vec2(0.0f, 100.0f * c.multi));
    EXPECT_NEAR(glm::distance(holder->Position(), expected), 0.0f, 1e-3f);
    Release(centre);
  }
}

TEST_F(InputsTest, BannerShownBeforeTheControllerWakesIsTakenOnEnable) {
  // The real banner of this machine's ad network, loaded before the controller exists.
  auto& service = ads::AdsService::Instance();
  service.ManualInitialization();
  Seconds(5.0);
  ASSERT_TRUE(service.IsBannerInitialized());
  const float banner = service.AdBannerHeight();
  ASSERT_GT(banner, 0.0f);
  auto& late = GameObject::Create("LateInputs").AddComponent<InputsController>();
  EXPECT_FLOAT_EQ(late.MinHeight(), banner * 1.15f);
  late.SetImageSize(-5.0f);
  EXPECT_FLOAT_EQ(late.MinHeight(), 0.0f);
}

TEST_F(InputsTest, RayThatHitsNothingLeavesTheHolderWhereItWas) {
  inputs->Init(false);
  Press(centre);
  const glm::vec3 onCookie = holder->Position();
  // Off the 4 x 4 surface: the camera sees ~9 units across at this height.
  Drag({535.0f, 950.0f});
  Drag({5.0f, 5.0f});
  EXPECT_EQ(holder->Position(), onCookie);
  Release(centre);

  // A mask without the surface's layer never moves it either.
  inputs->_layerMask = engine::Physics::LayerBit(3);
  Press(centre + glm::vec2(50.0f, 0.0f));
  EXPECT_EQ(holder->Position(), onCookie);
  Release(centre);
}

struct TouchCounter : engine::Component {
  int touches = 0;
  void OnTriggerEnter(engine::Collider&) override { ++touches; }
};

// A piece halfway between two places the needle stood without travelling between them: where the
// drag left the surface and where it came back, or where one press ended and the next began.
// Regression: a press that first missed the surface, or a drag that left it, swept the needle
// in a straight line across everything between its old and its new place.
TEST_F(InputsTest, ComingBackOntoTheSurfaceElsewhereIsAJumpNotAStroke) {
  inputs->Init(false);
  Press(centre);  // only to learn where the needle stands for a pointer there
  const glm::vec3 underCentre = holder->Position();
  Release(centre);
  GameObject& piece = GameObject::Create("Piece");
  piece.GetTransform().SetPosition(underCentre);
  auto& trigger = piece.AddComponent<engine::SphereCollider>();
  trigger.SetTrigger(true);
  trigger.SetRadius(0.1f);
  auto& counter = piece.AddComponent<TouchCounter>();
  const glm::vec2 left = centre - glm::vec2(100.0f, 0.0f), right = centre + glm::vec2(100.0f, 0.0f);
  const glm::vec2 offSurface{5.0f, 5.0f};

  struct Case {
    const char* what;
    std::vector<glm::vec2> presses;  // each press, then one drag to the next point
  };
  const Case cases[] = {
      {"a drag leaving the surface and coming back on its other side", {left, offSurface, right}},
      {"a press off the surface, then a drag onto it", {offSurface, right}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Press(left);
    Frames(30);  // the needle is down on the surface
    Release(left);
    Press(c.presses.front());
    Frames(30);
    for (size_t i = 1; i < c.presses.size(); ++i) {
      Drag(c.presses[i]);
      Frames(5);
    }
    Release(c.presses.back());
    Frames(30);
    EXPECT_EQ(counter.touches, 0);
  }
  // The same drag straight across does touch it, so the piece is where the needle would pass.
  Press(left);
  Frames(30);
  Drag(centre);
  Drag(right);
  Release(right);
  EXPECT_GT(counter.touches, 0);
}

TEST_F(InputsTest, PressOverAButtonStillLowersTheNeedleButDoesNotZoom) {
  GameObject& buttonObject = GameObject::Create("PlayButton");
  buttonObject.AddComponent<engine::Button>();
  GameObject& label = GameObject::Create("Label");
  inputs->Init(false);

  struct Case {
    GameObject* selected;
    bool zoom;
  };
  const Case cases[] = {{&buttonObject, false}, {&label, true}, {nullptr, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected ? c.selected->Name() : "nothing");
    ui.Events().SetSelectedGameObject(c.selected);
    EXPECT_EQ(inputs->CheckInput(), c.zoom);
    spy.zooms.clear();
    Press(centre);
    EXPECT_TRUE(inputs->ActiveInput());
    EXPECT_TRUE(engine::Tweens::IsTweening(&inputs->CurrentNeedleTool()->GetTransform()));
    ui.Events().SetSelectedGameObject(c.selected);  // the press itself may have changed it
    Frames(1);
    ASSERT_FALSE(spy.zooms.empty());
    EXPECT_EQ(spy.zooms.back(), c.zoom);
    Frames(40);
    EXPECT_NEAR(TipHeight(), 0.0f, 1e-4f);
    Release(centre);
    Frames(1);
    EXPECT_FALSE(spy.zooms.back());
  }
}

TEST_F(InputsTest, ResetToolWithMoveLiftsThenSendsTheHolderHomeInRealTime) {
  inputs->Init(false);
  Press(centre + glm::vec2(80.0f, 80.0f));
  Frames(40);
  const glm::vec3 away = holder->Position();
  ASSERT_GT(glm::distance(away, inputs->DefaultPosition()), 0.5f);

  engine::Time::SetTimeScale(0.0f);  // game-flow pauses must not hold the return trip
  inputs->ResetTool(true);
  EXPECT_FALSE(inputs->IsEnableInput());
  EXPECT_FALSE(inputs->ActiveInput());
  EXPECT_EQ(spy.resets, 1);
  EXPECT_EQ(spy.shakes, 1);
  Seconds(0.5);
  EXPECT_EQ(holder->Position(), away);
  engine::Time::SetTimeScale(1.0f);
  Seconds(0.1 + 0.6);
  EXPECT_NEAR(glm::distance(holder->LocalPosition(), inputs->DefaultPosition()), 0.0f, 1e-4f);
  EXPECT_NEAR(TipHeight(), 0.4f, 1e-4f);
  // The release after the reset finds no press on record.
  Release(centre);
  EXPECT_FALSE(engine::Tweens::IsTweening(&inputs->CurrentNeedleTool()->GetTransform()));
}

TEST_F(InputsTest, ResetToolWithoutMoveLeavesNeedleAndHolder) {
  inputs->Init(false);
  Press(centre + glm::vec2(80.0f, 80.0f));
  Frames(40);
  const glm::vec3 away = holder->Position();
  inputs->ResetTool(false);
  Seconds(1.5);
  EXPECT_EQ(holder->Position(), away);
  EXPECT_NEAR(TipHeight(), 0.0f, 1e-4f);
  EXPECT_EQ(spy.shakes, 1);
  inputs->EnableInput();
  Release(centre);  // the press was dropped by the reset
  EXPECT_NEAR(TipHeight(), 0.0f, 1e-4f);
}

TEST_F(InputsTest, PendingReturnTripOutlivingTheControllerIsHarmless) {
  inputs->Init(false);
  Press(centre + glm::vec2(80.0f, 80.0f));
  inputs->ResetTool(true);
  inputs->_dynamicCamera = nullptr;
  GameObject::Destroy(&inputs->GetGameObject());
  inputs = nullptr;
  const glm::vec3 away = holder->Position();
  Seconds(1.5);
  EXPECT_EQ(holder->Position(), away);
}

TEST_F(InputsTest, NewToolReplacesTheOldInstanceAndHideShowToggleIt) {
  NeedleTool* first = inputs->CurrentNeedleTool();
  inputs->SetNewTool(app::ToolTemplateName(11));
  Frames(1);
  EXPECT_NE(inputs->CurrentNeedleTool(), first);
  ASSERT_EQ(holder->ChildCount(), 1);
  EXPECT_TRUE(holder->GetChild(0)->GetGameObject().Name().starts_with(app::ToolTemplateName(11)));
  inputs->HideTool();
  EXPECT_FALSE(holder->GetChild(0)->GetGameObject().ActiveSelf());
  inputs->ShowTool();
  EXPECT_TRUE(holder->GetChild(0)->GetGameObject().ActiveSelf());

  inputs->SetNewTool("NoSuchTool");
  Frames(1);
  EXPECT_EQ(inputs->CurrentNeedleTool(), nullptr);
  EXPECT_EQ(holder->ChildCount(), 0);
  inputs->Init(false);
  Press(centre);  // no needle: the holder still follows, nothing breaks
  Release(centre);
}

}  // namespace
}  // namespace hc::carving
