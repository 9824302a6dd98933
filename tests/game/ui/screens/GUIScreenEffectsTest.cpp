/*
 * Checks how a screen's appear and hide effects play out over time and when OnShow, OnHide and
 * EndEffect arrive relative to them. The EffectTest cases run the same three checks over every row
 * of kEffects, each on a screen made by Build. The plain cases cover callback timing, screens
 * without an effect and the rule that ends an animated hide. Waits are chosen against the effect
 * lengths, so changing a duration means checking the waits that go with it.
 */
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "game/ui/screens/AnimationObject.h"
#include "tests/game/ui/screens/ScreensFixture.h"

namespace hc::ui::testing {
namespace {

// Lets a show and its OnShow be compared by frame number instead of by elapsed time.
long long Frame() {
  return engine::Engine::Current().Clock().frameCount;
}

// Shows a screen from inside a frame's Update, as an orchestrator would.
class ShowInUpdate : public engine::Component {
 public:
  // Clearing the pointer makes each assignment show the screen once; otherwise every later frame
  // would show it again and move shownFrame.
  void Update() override {
    if (!screen) return;
    GUIController::Current()->ShowScreen(*screen);
    shownFrame = Frame();
    screen = nullptr;
  }
  // Not owned; null means there is nothing to show.
  GUIScreen* screen = nullptr;
  long long shownFrame = -1;
};

TEST_F(ScreensTest, OnShowRunsTheFrameAfterShowOnHideAtOnce) {
  Prefab<ScreenA>("A");
  Start();
  auto& a = Get<ScreenA>();
  // The show has to happen inside Update. Called from the test body it would fall between two
  // frames, and an OnShow that ran too early, in the frame of the show, could not be told from one
  // that ran in the next.
  auto& shower = engine::GameObject::Create("Shower").AddComponent<ShowInUpdate>();
  shower.screen = &a;
  Frames(1);
  EXPECT_TRUE(a.IsShowed());
  EXPECT_EQ(a.shows, 0) << "never in the frame of the show";
  Frames(1);
  EXPECT_EQ(a.shows, 1);
  EXPECT_EQ(a.showFrame, shower.shownFrame + 1);
  controller->HideScreen(a);
  EXPECT_EQ(a.hides, 1);
  // Shown again while shown: the appear effect replays and OnShow comes once more.
  controller->ShowScreen(a);
  controller->ShowScreen(a);
  Frames(2);
  // The count stood at 1 before these two shows, so 2 means that together they gave one OnShow,
  // not two.
  EXPECT_EQ(a.shows, 2);
}

// One row of the effect tests. The panel and group flags decide whether the screen gets a separate
// panel and canvas group; without them the effect works on the screen's own object. The name
// becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct EffectCase {
  const char* name;
  Effect effect;
  bool panel;
  bool group;
  bool endEffect;  // the appear ends with EndEffect
};

const EffectCase kEffects[] = {
    {"ScalePanel", Effect::Scale, true, true, true},
    {"ScaleScreen", Effect::Scale, false, false, false},
    {"AlphaGroup", Effect::Alpha, true, true, true},
    {"AlphaScreen", Effect::Alpha, false, false, false},
    {"Animations", Effect::Animations, true, true, false},
};

class EffectTest : public ScreensTest, public ::testing::WithParamInterface<EffectCase> {
 protected:
  // Uses the same effect for appearing and hiding, and calls Start itself, so a test calls it once
  // and before anything else. The slides are added whatever the effect is.
  ScreenA& Build() {
    const EffectCase& c = GetParam();
    Prefab<ScreenA>("A", {.appear = c.effect, .fade = c.effect, .panel = c.panel, .group = c.group},
                    [](ScreenA& s) {
                      // The longer slide takes 0.6 s, which is why the tests wait 0.7 s for an
                      // appear to finish.
                      for (float seconds : {0.3f, 0.6f}) {
                        engine::GameObject& o = engine::UiFactory::CreateObject("Slide", s.GetTransform());
                        auto& slide = o.AddComponent<AnimationObject>();
                        slide._showState = {seconds, {0, 0}, engine::Ease::Linear};
                        slide._hideState = {seconds, {0, -900}, engine::Ease::Linear};
                        s._animationObjectList.emplace_back(&slide);
                      }
                    });
    Start();
    return Get<ScreenA>();
  }
};

// Each effect brings the screen fully in and takes it out to an inactive object, also while the
// game's clock stands still.
TEST_P(EffectTest, AppearsAndHidesOnUnscaledTime) {
  ScreenA& a = Build();
  // With the time scale at 0, an effect that ran on scaled time would not move, and the checks
  // after the wait would fail.
  engine::Engine::Current().TimeScales().Request(a, 0.0f);
  controller->ShowScreen(a);
  EXPECT_TRUE(Active(a));
  Seconds(0.7);
  EXPECT_FALSE(a.IsEffectRunning());
  EXPECT_EQ(a.GetTransform().LocalScale().x, 1.0f);
  if (GetParam().panel && GetParam().effect == Effect::Scale) {
    EXPECT_EQ(PanelScale(a), 1.0f);
  }
  if (GetParam().effect == Effect::Alpha) {
    // Without a canvasGroup of its own to fade, the screen is faded by a CanvasGroup on its own
    // object, so the check looks there instead.
    const auto* group = a.canvasGroup ? a.canvasGroup.Get() : a.GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Alpha(), 1.0f);
  }
  EXPECT_EQ(a.endEffects, GetParam().endEffect ? 1 : 0);
  controller->HideScreen(a);
  EXPECT_TRUE(Active(a)) << "the object stays while the hide effect runs";
  Seconds(0.7);
  EXPECT_FALSE(Active(a));
}

// Regression: a show while the hide effect still ran let that hide deactivate the shown screen at
// its end, and the show's OnShow ran for a screen hidden again within the frame.
TEST_P(EffectTest, ShowDuringARunningHideKeepsTheScreen) {
  ScreenA& a = Build();
  controller->ShowScreen(a);
  Seconds(0.7);
  controller->HideScreen(a);
  // Three frames leave the hide under way, which the assertion confirms; had it already ended, the
  // show below would not overlap with it.
  Frames(3);
  ASSERT_TRUE(Active(a));
  controller->ShowScreen(a);
  // Long enough for the old hide to have reached its end as well, so a leftover deactivation would
  // be seen here.
  Seconds(1.0);
  EXPECT_TRUE(a.IsShowed());
  EXPECT_TRUE(Active(a)) << "the old hide deactivated a shown screen";
  EXPECT_FALSE(a.IsEffectRunning());
  EXPECT_EQ(a.GetTransform().LocalScale().x, 1.0f);
}

// Show and hide come with no frame between them, so the OnShow due in the next frame must be
// dropped. EndEffect stays at 0 even for the rows that expect it after a full appear.
TEST_P(EffectTest, OnShowSkippedWhenHiddenBeforeTheNextFrame) {
  ScreenA& a = Build();
  controller->ShowScreen(a);
  controller->HideScreen(a);
  Seconds(1.0);
  EXPECT_EQ(a.shows, 0);
  EXPECT_EQ(a.endEffects, 0) << "an appear stopped by a hide does not finish";
  EXPECT_FALSE(Active(a));
}

INSTANTIATE_TEST_SUITE_P(Effects, EffectTest, ::testing::ValuesIn(kEffects),
                         [](const auto& info) { return std::string(info.param.name); });

// No frame runs between the calls and the checks, so the object must switch within the call
// itself.
TEST_F(ScreensTest, NoneEffectSwitchesAtOnce) {
  Prefab<ScreenA>("A");
  Start();
  auto& a = Get<ScreenA>();
  controller->ShowScreen(a);
  EXPECT_TRUE(Active(a));
  controller->HideScreen(a);
  EXPECT_FALSE(Active(a));
}

// The screen goes when its quickest element has gone: 0.3 s and 0.6 s moves, off at 0.3 s.
TEST_F(ScreensTest, AnimationsHideEndsOnTheShortestMove) {
  std::vector<AnimationObject*> slides;
  Prefab<ScreenA>("A", {.appear = Effect::Animations, .fade = Effect::Animations}, [&](ScreenA& s) {
    // Two slides tie at 0.3 s behind a slower first one. Only index 1, the first of the tied pair,
    // may carry OnComplete; index 0 would mean that list order decided, and a callback on index 2
    // as well would end the hide twice.
    for (float seconds : {0.6f, 0.3f, 0.3f}) {
      engine::GameObject& o = engine::UiFactory::CreateObject("Slide", s.GetTransform());
      auto& slide = o.AddComponent<AnimationObject>();
      slide._showState = {0.1f, {0, 0}, engine::Ease::Linear};
      slide._hideState = {seconds, {0, -900}, engine::Ease::Linear};
      s._animationObjectList.emplace_back(&slide);
      slides.push_back(&slide);
    }
  });
  Start();
  auto& a = Get<ScreenA>();
  controller->ShowScreen(a);
  Seconds(0.5);
  controller->HideScreen(a);
  EXPECT_TRUE(slides[1]->OnComplete) << "the first of the quickest ends the screen";
  EXPECT_FALSE(slides[0]->OnComplete);
  EXPECT_FALSE(slides[2]->OnComplete);
  // 0.25 s is short of the 0.3 s move, so the screen is still up. Another 0.1 s makes 0.35 s, past
  // the quick moves but well before the 0.6 s one ends.
  Seconds(0.25);
  EXPECT_TRUE(Active(a));
  Seconds(0.1);
  EXPECT_FALSE(Active(a)) << "still up after the 0.3 s moves ended";
}

// With an empty list no move exists whose end could finish the hide, so waiting for one would
// leave the screen active for good.
TEST_F(ScreensTest, AnimationsWithoutElementsActAsNone) {
  Prefab<ScreenA>("A", {.appear = Effect::Animations, .fade = Effect::Animations});
  Start();
  auto& a = Get<ScreenA>();
  controller->ShowScreen(a);
  EXPECT_FALSE(a.IsEffectRunning());
  controller->HideScreen(a);
  EXPECT_FALSE(Active(a));
}

}  // namespace
}  // namespace hc::ui::testing
