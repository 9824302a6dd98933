/*
 * Drives the interface through simulated presses, moves, script commands and setters, then checks
 * both the widget's own state and what follows from it: tint, axis values, scroll offset or
 * tweened properties. Widgets are built under the fixture's canvas and read back through their
 * components. In the scroll test a Layout call stands between each change and the readings that
 * depend on it, because view and bar are compared only after a layout pass.
 */
#include <gtest/gtest.h>

#include "engine/input/InputScript.h"
#include "engine/input/Joystick.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/JoystickView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiTestFixture.h"

namespace hc::testing {
namespace {

using namespace hc::engine;

class InteractionTest : public UiTest {};

TEST_F(InteractionTest, ColourTintFollowsTheButtonState) {
  auto& canvas = Canvas();
  Button& b = UiFactory::CreateButton("Play", T(canvas), nullptr, "");
  Image& image = *b.GetComponent<Image>();
  ColorBlock colors;
  colors.pressed = {0.5f, 0.5f, 0.5f, 1};
  colors.disabled = {0.2f, 0.2f, 0.2f, 0.5f};
  b.SetColors(colors);
  const glm::vec2 at = b.GetComponent<RectTransform>()->ScreenCenter();
  Press(at);
  EXPECT_EQ(b.CurrentState(), Selectable::State::Pressed);
  EXPECT_EQ(image.Tint(), colors.pressed);
  Release(at);
  // The pointer has not left the button, so the test rules out Pressed without fixing which
  // resting state follows.
  EXPECT_NE(b.CurrentState(), Selectable::State::Pressed);
  // No frame runs between this call and the checks, so the disabled tint has to be applied at
  // once.
  b.SetInteractable(false);
  EXPECT_EQ(image.Tint(), colors.disabled);
  EXPECT_EQ(image.Color(), glm::vec4(1.0f));  // the tint never overwrites the authored colour
  EXPECT_FALSE(b.Press());
}

TEST_F(InteractionTest, ScriptClickCommandPressesTheNamedWidget) {
  // The script system runs before input so that what it injects is latched in the same frame.
  EngineTest::Restart();
  auto& script = engine().AddSystem<InputScript>();
  // The fixture's pointers are set to the systems added after the restart, so that later steps
  // work with these.
  _input = &engine().AddSystem<InputSystem>();
  _ui = &engine().AddSystem<UiSystem>();
  SetScreen(720, 1280);
  auto& canvas = Canvas();
  int clicks = 0;
  Button& b = UiFactory::CreateButton("NextButton", T(canvas), nullptr, "Next");
  b.onClick.AddListener([&] { ++clicks; });
  // The wait separates the two commands, and Frames(6) leaves room for both. A name that matches
  // nothing must end in a log entry and leave the click count at 1.
  script.LoadText("click NextButton\nframes 3\nclick Missing\n", "test");
  Frames(6);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(logs.Contains("click: no active user-interface object named Missing"));
}

TEST_F(InteractionTest, JoystickViewDrivesTheJoystickAxes) {
  auto& canvas = Canvas();
  auto& go = UiFactory::CreateObject("Stick", T(canvas), {0, 0}, {100, 100}, {200, 200});
  Joystick& logic = go.AddComponent<Joystick>();
  go.AddComponent<JoystickView>();
  // Pad centre (200, 200), radius 100: a full axis is 60 pixels away.
  Press({200, 200});
  MoveTo({260, 200});
  EXPECT_NEAR(logic.GetAxis("Horizontal"), 1.0f, 1e-4f);
  EXPECT_NEAR(logic.GetAxis("Vertical"), 0.0f, 1e-4f);
  // 30 pixels below the centre is half of the 60-pixel travel, hence -0.5; up is positive.
  MoveTo({200, 170});
  EXPECT_NEAR(logic.GetAxis("Vertical"), -0.5f, 1e-4f);
  Release({200, 170});
  EXPECT_FLOAT_EQ(logic.GetAxis("Vertical"), 0.0f);
  // The pad is round: its rectangle's corner is not part of it.
  Layout();
  // (105, 105) lies 95 pixels from the centre on both axes, about 134 away and outside the radius
  // of 100, while (200, 290) is only 90 away.
  EXPECT_EQ(events().Raycast({105, 105}), nullptr);
  EXPECT_EQ(events().Raycast({200, 290}), &go);
}

TEST_F(InteractionTest, ScrollbarAndScrollViewFollowEachOther) {
  auto& canvas = Canvas();
  auto& view = UiFactory::CreateObject("View", T(canvas), {0, 0}, {0, 0}, {400, 300});
  view.AddComponent<Image>();
  auto& scroll = view.AddComponent<ScrollRect>();
  auto& content = UiFactory::CreateObject("Content", T(view), {0, 1}, {0, 0}, {400, 900});
  // Anchor and pivot both sit at the top left, so an anchored y of 0 shows the top of the content
  // and a larger y scrolls down.
  R(content).SetPivot({0, 1});
  scroll.SetContent(&R(content));
  auto& barGo = UiFactory::CreateObject("Bar", T(canvas), {0, 0}, {500, 0}, {20, 300});
  barGo.AddComponent<Image>();
  auto& bar = barGo.AddComponent<Scrollbar>();
  auto& handle = UiFactory::CreateObject("Handle", T(barGo));
  R(handle).SetSizeDelta({0, 0});
  bar.SetHandleRect(&R(handle));
  scroll.SetVerticalScrollbar(&bar);
  std::vector<float> seen;
  bar.onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  Layout();
  EXPECT_FLOAT_EQ(bar.Value(), 1.0f);
  // The handle covers the visible share of the content: 300 of 900 pixels, one third.
  EXPECT_NEAR(bar.HandleSize(), 300.0f / 900.0f, 1e-5f);

  scroll.SetVerticalNormalizedPosition(0.25f);
  Layout();
  EXPECT_NEAR(bar.Value(), 0.25f, 1e-5f);
  EXPECT_TRUE(seen.empty());  // following the view is not a player change

  bar.SetValue(0.5f);  // the player drags the bar
  Layout();
  EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.5f, 1e-5f);
  // The content can travel 900 - 300 = 600 pixels. Position 1 is the top, so 0.5 puts it (1 - 0.5)
  // * 600 = 300 up.
  EXPECT_NEAR(R(content).AnchoredPosition().y, 300.0f, 1e-3f);
  EXPECT_EQ(seen, (std::vector<float>{0.5f}));
}

TEST_F(InteractionTest, WidgetsTweenThroughTheirAccessors) {
  engine().AddSystem<TweenManager>();
  auto& canvas = Canvas();
  auto& panel = UiFactory::CreateObject("Panel", T(canvas));
  auto& group = panel.AddComponent<CanvasGroup>();
  Image& image = UiFactory::CreateImage("Bar", T(panel), nullptr);
  image.SetType(Image::Type::Filled);
  auto& sliderGo = UiFactory::CreateObject("Slider", T(panel));
  Slider& slider = sliderGo.AddComponent<Slider>();
  Tweens::Fade(group, 0.0f, 0.5f);
  Tweens::Fade(image, 0.25f, 0.5f);
  Tweens::FillAmount(image, 0.0f, 0.5f);
  Tweens::Value(slider, 1.0f, 0.5f);
  Tweens::AnchorPos(R(panel), {0, 300}, 0.5f);
  // Runs 0.1 seconds past the tweens' half second, so the checks see end values, not values on the
  // way.
  Seconds(0.6);
  EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
  EXPECT_FLOAT_EQ(image.Color().a, 0.25f);
  EXPECT_FLOAT_EQ(image.FillAmount(), 0.0f);
  EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
  EXPECT_EQ(R(panel).AnchoredPosition(), glm::vec2(0, 300));
  // The panel starts centred on a screen 1280 high, at 640, and the tweened offset of 300 is added
  // at scale 1.
  EXPECT_NEAR(R(panel).ScreenCenter().y, 640.0f + 300.0f, 1e-3f);
}

}  // namespace
}  // namespace hc::testing
