/*
 * Checks the toast, the two sliding components and the button squash, in all but one test with the
 * game clock stopped, so that anything still moving must run on real time. PausedTest asks for a
 * time scale of 0, and ToastTest adds a toast to that scene. The tests step real time with Seconds
 * and read alpha, position or scale in between, with a tolerance where an effect is caught
 * halfway.
 */
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/ui/ButtonSquash.h"
#include "game/ui/screens/AnimationObject.h"
#include "game/ui/screens/AppearObject.h"
#include "game/ui/screens/ToastMessage.h"
#include "tests/game/ui/screens/ScreensFixture.h"

namespace hc::ui::testing {
namespace {

class PausedTest : public ScreensTest {
 protected:
  // The request is made for the canvas and not given back, so the clock stands still for the whole
  // test.
  PausedTest() { engine::Engine::Current().TimeScales().Request(*canvas, 0.0f); }
};

class ToastTest : public PausedTest {
 protected:
  void Build() {
    Prefab<ToastMessage>("Toast", {.layer = ScreenLayer::Message, .panel = false}, [](ToastMessage& t) {
      t._messageText.Reset(&engine::UiFactory::CreateText("Message", t.GetTransform(), "", 30));
    });
    Start();
  }
};

// 0.2 s in, 0.8 s held, 0.2 s out, on real time while the game's clock stands still.
TEST_F(ToastTest, FadesInHoldsAndFadesOutAtTimeScaleZero) {
  Build();
  auto& toast = Get<ToastMessage>();
  ToastMessage::ShowCustom("Video skipped");
  EXPECT_EQ(toast._messageText->GetText(), "Video skipped");
  EXPECT_TRUE(Active(toast));
  struct Sample {
    // Counted from ShowCustom: 0.1 s is halfway through the fade-in, 1.0 s is the end of the hold
    // (0.2 + 0.8) and 1.1 s is halfway through the fade-out.
    double at;
    float alpha;
  };
  // Each frame's tween pass adds 1/60 s; samples sit between frames.
  const Sample samples[] = {{0.1, 0.5f}, {0.2, 1.0f}, {0.6, 1.0f}, {1.0, 1.0f}, {1.1, 0.5f}};
  double now = 0.0;
  for (const Sample& s : samples) {
    Seconds(s.at - now);
    now = s.at;
    // One frame of a 0.2 s fade changes alpha by about 0.083, so 0.09 forgives being a single
    // frame off.
    EXPECT_NEAR(toast.Alpha(), s.alpha, 0.09f) << "at " << s.at << " s";
  }
  EXPECT_TRUE(toast.IsShowed());
  // Brings the total to 1.25 s, just past the toast's 1.2 s.
  Seconds(0.15);
  EXPECT_FALSE(toast.IsShowed());
  EXPECT_FALSE(Active(toast));
}

TEST_F(ToastTest, ANewNoticeStartsOverAndNeverTakesThePointerOrTheBackKey) {
  Build();
  QuitPrefab();
  auto& toast = Get<ToastMessage>();
  ToastMessage::ShowCustom("first");
  // Leaves the first notice halfway through its fade-out when the second arrives.
  Seconds(1.1);
  ToastMessage::ShowCustom("second");
  // The second notice is then in its hold, which lasts from 0.2 to 1.0 s, while the first would
  // have ended 0.1 s after it was replaced.
  Seconds(0.9);
  EXPECT_EQ(toast._messageText->GetText(), "second");
  EXPECT_NEAR(toast.Alpha(), 1.0f, 0.01f) << "the first notice's fade-out must not cut the second short";
  EXPECT_FALSE(toast.canvasGroup->BlocksRaycasts());
  EXPECT_TRUE(toast.IgnoreLastScreen());
}

TEST_F(ScreensTest, ToastWithoutAToastInTheSceneIsLogged) {
  Start();
  ToastMessage::ShowCustom("lost");
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "ToastMessage: no toast in this scene for \"lost\""));
}

struct SlideRig {
  engine::GameObject* object;
  engine::RectTransform* rect;
};

// Starts at y -500, the same place as the hidden position in the tests, so a show can slide in
// without a hide before it.
SlideRig Slide(engine::Transform& parent) {
  engine::GameObject& o = engine::UiFactory::CreateObject("Slide", parent, {0.5f, 0.5f}, {0, -500});
  return {&o, &engine::UiFactory::Rect(o)};
}

TEST_F(PausedTest, AnimationObjectMovesOnRealTimeAndCallsBackAtTheEnd) {
  SlideRig rig = Slide(canvas->GetTransform());
  auto& slide = rig.object->AddComponent<AnimationObject>();
  slide._showState = {0.5f, {0, 40}, engine::Ease::Linear};
  slide._hideState = {0.5f, {0, -500}, engine::Ease::Linear};
  int done = 0;
  slide.Init([&] { ++done; });
  slide.ShowObject();
  Seconds(0.25);
  // Half of a linear 0.5 s move from -500 to 40 gives -500 + 270 = -230. A frame covers 18 units,
  // hence the tolerance of 20.
  EXPECT_NEAR(rig.rect->AnchoredPosition().y, -230.0f, 20.0f);
  Seconds(0.3);
  EXPECT_EQ(rig.rect->AnchoredPosition(), glm::vec2(0, 40));
  EXPECT_EQ(done, 1);
  slide.HideObjectForce();
  EXPECT_EQ(rig.rect->AnchoredPosition(), glm::vec2(0, -500));
  Frames(2);
  EXPECT_EQ(done, 1) << "a forced move calls nothing";
  slide.ShowObject();
  Seconds(0.1);
  // Stopping leaves the object where it is and drops the callback, so done keeps the 1 from the
  // first slide.
  slide.SetStop();
  const glm::vec2 stoppedAt = rig.rect->AnchoredPosition();
  Seconds(0.5);
  EXPECT_EQ(rig.rect->AnchoredPosition(), stoppedAt);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(slide.OnComplete);
}

TEST_F(PausedTest, AppearObjectSlidesFadesAndTakesThePointerOnlyWhenIn) {
  SlideRig rig = Slide(canvas->GetTransform());
  auto& group = rig.object->AddComponent<engine::CanvasGroup>();
  auto& appear = rig.object->AddComponent<AppearObject>();
  appear._showLocalPosition = {0, 0};
  appear._hideLocalPosition = {0, -500};
  std::vector<bool> ends;
  appear.Init(0.5f, [&](bool shown) { ends.push_back(shown); });
  // The later check finds just {true} in ends, so a forced hide must report nothing.
  appear.HideForce(true);
  EXPECT_EQ(appear.Alpha(), 0.0f);
  EXPECT_FALSE(group.BlocksRaycasts());
  // Created after the slide and so placed last; without it the index check would pass even if
  // Appear moved nothing.
  engine::UiFactory::CreateObject("Sibling", canvas->GetTransform());
  appear.Appear(true, true);
  EXPECT_EQ(rig.object->GetTransform().GetSiblingIndex(), canvas->GetTransform().ChildCount() - 1);
  Seconds(0.2);
  // A linear fade over the full 0.5 s would stand at 0.4 here, outside the tolerance, so this
  // fixes the pace of the fade as well.
  EXPECT_NEAR(appear.Alpha(), 0.5f, 0.06f);
  EXPECT_FALSE(group.BlocksRaycasts());
  Seconds(0.35);
  EXPECT_EQ(appear.Alpha(), 1.0f);
  EXPECT_TRUE(group.BlocksRaycasts());
  EXPECT_EQ(rig.rect->AnchoredPosition(), glm::vec2(0, 0));
  EXPECT_EQ(ends, std::vector<bool>{true});
  appear.Hide(true);
  EXPECT_FALSE(group.BlocksRaycasts()) << "stops taking the pointer at once";
  Seconds(0.6);
  EXPECT_EQ(appear.Alpha(), 0.0f);
  EXPECT_EQ(ends, (std::vector<bool>{true, false}));
}

// Regression: an appear started while the hide slide ran got that hide's end reported after it.
TEST_F(PausedTest, AppearDuringAHideReportsOnlyTheAppear) {
  SlideRig rig = Slide(canvas->GetTransform());
  auto& appear = rig.object->AddComponent<AppearObject>();
  // The show position isn't set, so the last check depends on its default being (0, 0).
  appear._hideLocalPosition = {0, -500};
  std::vector<bool> ends;
  appear.Init(0.5f, [&](bool shown) { ends.push_back(shown); });
  appear.Hide(false);
  Seconds(0.2);
  appear.Appear();
  // Long enough for the 0.3 s left of the hide and the 0.5 s of the appear, so a late report from
  // the hide would be caught.
  Seconds(0.7);
  EXPECT_EQ(ends, std::vector<bool>{true});
  EXPECT_EQ(rig.rect->AnchoredPosition(), glm::vec2(0, 0));
}

TEST_F(PausedTest, ButtonSquashesWhilePressedAndSpringsBack) {
  engine::Button& button = engine::UiFactory::CreateButton("Play", canvas->GetTransform(), nullptr, "");
  engine::UiFactory::Rect(button).Place({0.5f, 0.5f}, {0, 0}, {200, 100});
  button.GetGameObject().AddComponent<ButtonSquash>();
  Frames(1);
  const glm::vec2 at = engine::UiFactory::Rect(button).ScreenCenter();
  input->Inject(engine::InputEvent::Down(at));
  Seconds(0.2);
  EXPECT_NEAR(button.GetTransform().LocalScale().x, 0.9f, 1e-3f);
  input->Inject(engine::InputEvent::Up(at));
  Seconds(0.4);
  EXPECT_NEAR(button.GetTransform().LocalScale().x, 1.0f, 1e-3f);
  input->Inject(engine::InputEvent::Down(at));
  Seconds(0.2);
  // Makes sure the button is squashed again; otherwise the last check could pass on one that had
  // not shrunk.
  ASSERT_LT(button.GetTransform().LocalScale().x, 0.95f);
  // No frame runs between here and the check, so the scale has to be restored by the hiding or
  // showing itself, not by a tween.
  button.GetGameObject().SetActive(false);
  button.GetGameObject().SetActive(true);
  EXPECT_EQ(button.GetTransform().LocalScale().x, 1.0f) << "hidden mid-press, it comes back whole";
}

}  // namespace
}  // namespace hc::ui::testing
