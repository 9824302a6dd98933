/*
 * Drives a GUIController through its screens and checks which ones are shown, stacked, sorted and
 * reached by the back key. A case registers its templates with Prefab, calls Start so the
 * controller builds screens from them, and only then fetches them with Get. From there it shows,
 * hides, pushes or pops through the controller and reads the result from the screens' own
 * counters, the stack count and the log. The back key cases also cover the quit popup, which takes
 * the key when no shown screen does, and a claim that keeps the key from the controller.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/game/ui/screens/ScreensFixture.h"

namespace hc::ui::testing {
namespace {

// The placed screen is entered in currentScreens by hand before Start, so the count of 3 is the
// two built from templates plus this one. Only the placed one starts shown.
TEST_F(ScreensTest, TemplatesBecomeHiddenScreensUnderTheRootAndPlacedOnesAreShown) {
  Prefab<ScreenA>("A");
  Prefab<ScreenB>("B");
  engine::GameObject& placed = engine::UiFactory::CreateObject("Placed", canvas->GetTransform());
  auto& c = placed.AddComponent<ScreenC>();
  controller->currentScreens.emplace_back(&c);
  Start();
  auto& a = Get<ScreenA>();
  EXPECT_EQ(a.GetTransform().Parent(), &controller->GetTransform());
  EXPECT_FALSE(Active(a));
  EXPECT_FALSE(Active(Get<ScreenB>()));
  EXPECT_TRUE(c.IsShowed());
  EXPECT_EQ(controller->Screens().size(), 3u);
}

// Just a DerivedA is registered, so asking for ScreenA must give null both by type and by name.
// The name used here is the bare class name, without its namespace.
TEST_F(ScreensTest, FoundScreenMatchesTheExactTypeOnly) {
  Prefab<DerivedA>("Derived");
  Start();
  EXPECT_EQ(controller->FoundScreen<ScreenA>(), nullptr);
  EXPECT_NE(controller->FoundScreen<DerivedA>(), nullptr);
  EXPECT_EQ(controller->FoundScreenByName("DerivedA"), controller->FoundScreen<DerivedA>());
  EXPECT_EQ(controller->FoundScreenByName("ScreenA"), nullptr);
  EXPECT_TRUE(logs.Entries().empty()) << "finding nothing is silent";
}

// Each of the three calls by type logs one warning, hence the count of 3. The failed push must
// leave no entry on the stack, or a later pop would meet a screen that does not exist.
TEST_F(ScreensTest, MissingScreenIsAWarningWithTheFullTypeNameAndNothingElse) {
  Prefab<ScreenA>("A");
  Start();
  controller->ShowScreen<ScreenB>();
  controller->HideScreen<ScreenB>();
  controller->PushScreen<ScreenB>(true);
  EXPECT_EQ(logs.Count("Screen hc::ui::testing::ScreenB not found!"), 3);
  EXPECT_EQ(controller->CountScreenInStack(), 0);
  EXPECT_FALSE(Get<ScreenA>().IsShowed());
}

// A is on the stack while B is shown without being pushed, so hiding all has to reach screens both
// on and off the stack.
TEST_F(ScreensTest, ShowWithHideAllHidesOtherTypesAndClearsTheStack) {
  Prefab<ScreenA>("A");
  Prefab<ScreenB>("B");
  Prefab<ScreenC>("C");
  Start();
  controller->PushScreen<ScreenA>(true);
  controller->ShowScreen<ScreenB>();
  controller->ShowScreen<ScreenC>(true);
  EXPECT_FALSE(Get<ScreenA>().IsShowed());
  EXPECT_FALSE(Get<ScreenB>().IsShowed());
  EXPECT_TRUE(Get<ScreenC>().IsShowed());
  EXPECT_EQ(controller->CountScreenInStack(), 0);
}

// Layer + OffsetZ / 100: a popup at offset 3 (4.03) draws above a main screen at offset 99 (2.99),
// and the objects' sibling order follows.
TEST_F(ScreensTest, SortByLayerOrdersByLayerThenOffset) {
  // Registered as popup, main, top, so the expected order B, C, A cannot come from registration
  // order alone.
  Prefab<ScreenA>("Popup3", {.layer = ScreenLayer::Popup, .offset = 3});
  Prefab<ScreenB>("Main99", {.layer = ScreenLayer::Main, .offset = 99});
  Prefab<ScreenC>("Top0", {.layer = ScreenLayer::Top, .offset = 0});
  Start();
  controller->SortByLayer();
  const auto order = controller->Screens();
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0], &Get<ScreenB>());
  EXPECT_EQ(order[1], &Get<ScreenC>());
  EXPECT_EQ(order[2], &Get<ScreenA>());
  // The sibling index has to match the sorted position, since later siblings are drawn over
  // earlier ones.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(order[i]->GetTransform().GetSiblingIndex(), i);
}

// The flag tells whether the screens already stacked stay visible: true keeps them, false hides
// them. Offsets are counted again on each push with the newest at 0, so A goes from 1 to 2 when C
// arrives.
TEST_F(ScreensTest, PushGivesOffsetsFromTheTopAndHidesTheStackUnlessPopup) {
  Prefab<ScreenA>("A", {.layer = ScreenLayer::Popup});
  Prefab<ScreenB>("B", {.layer = ScreenLayer::Popup});
  Prefab<ScreenC>("C", {.layer = ScreenLayer::Popup});
  Start();
  CountingScreen& a = Get<ScreenA>();
  CountingScreen& b = Get<ScreenB>();
  CountingScreen& c = Get<ScreenC>();
  controller->PushScreen(a, true);
  controller->PushScreen(b, true);
  EXPECT_TRUE(a.IsShowed());
  EXPECT_EQ(b.OffsetZ(), 0);
  EXPECT_EQ(a.OffsetZ(), 1);
  controller->PushScreen(c, false);
  EXPECT_FALSE(a.IsShowed());
  EXPECT_FALSE(b.IsShowed());
  EXPECT_EQ(controller->CountScreenInStack(), 3) << "hidden screens stay on the stack";
  EXPECT_EQ(controller->GetTopPopupScreen(), &c);
  EXPECT_EQ((std::vector<int>{c.OffsetZ(), b.OffsetZ(), a.OffsetZ()}), (std::vector<int>{0, 1, 2}));

  // Popping C brings back B alone; A lies one deeper and stays hidden, although it was visible
  // before C was pushed.
  controller->PopScreen();
  EXPECT_FALSE(c.IsShowed());
  EXPECT_TRUE(b.IsShowed()) << "the screen under the popped one comes back";
  EXPECT_FALSE(a.IsShowed());
  controller->PopScreen();
  controller->PopScreen();
  EXPECT_EQ(controller->GetTopPopupScreen(), nullptr);
  controller->PopScreen();  // empty: nothing happens
  EXPECT_EQ(controller->CountScreenInStack(), 0);
}

// HideScreenEvents hides what is shown but leaves the stack as it was, while HideAll also empties
// it. A reaches 2 because it hears OnHide from both calls, the second time when already hidden.
TEST_F(ScreensTest, HideAllHidesEveryScreenHideScreenEventsOnlyShownOnes) {
  Prefab<ScreenA>("A");
  Prefab<ScreenB>("B");
  Start();
  CountingScreen& a = Get<ScreenA>();
  CountingScreen& b = Get<ScreenB>();
  controller->PushScreen(a, true);
  controller->HideScreenEvents();
  EXPECT_EQ(a.hides, 1);
  EXPECT_EQ(b.hides, 0);
  EXPECT_EQ(controller->CountScreenInStack(), 1);
  controller->HideAll();
  EXPECT_EQ(a.hides, 2);
  EXPECT_EQ(b.hides, 1) << "hidden or not, every screen hears OnHide";
  EXPECT_EQ(controller->CountScreenInStack(), 0);
}

// The back key goes to the topmost shown screen that does not pass it on.
TEST_F(ScreensTest, BackKeyReachesTheTopmostEligibleScreen) {
  Prefab<ScreenA>("A", {.layer = ScreenLayer::Main});
  Prefab<ScreenB>("B", {.layer = ScreenLayer::Popup});
  // C lies on the highest layer of the three, but ignoreLastScreen makes the key pass over it.
  Prefab<ScreenC>("C", {.layer = ScreenLayer::Message}, [](ScreenC& s) { s.ignoreLastScreen = true; });
  QuitPrefab();
  Start();
  CountingScreen& a = Get<ScreenA>();
  CountingScreen& b = Get<ScreenB>();
  CountingScreen& c = Get<ScreenC>();
  // B is shown before A on purpose: if the latest shown screen won, A would get the key, but B
  // wins by its higher layer.
  controller->ShowScreen(b);
  controller->ShowScreen(a);
  controller->ShowScreen(c);
  Back();
  EXPECT_EQ(b.backs, 1);
  EXPECT_EQ(a.backs, 0);
  EXPECT_EQ(c.backs, 0);
  // With B hidden the key falls to A, and since A takes it the quit popup stays closed.
  controller->HideScreen(b);
  Back();
  EXPECT_EQ(a.backs, 1);
  EXPECT_FALSE(Get<ScreenMessageExit>().IsShowed());
}

// A shown screen is not enough to keep the quit popup away: C passes the key on and nobody else is
// there to take it.
TEST_F(ScreensTest, BackKeyWithOnlyPassingScreensOpensTheQuitPopup) {
  Prefab<ScreenC>("C", {}, [](ScreenC& s) { s.ignoreLastScreen = true; });
  QuitPrefab();
  Start();
  controller->ShowScreen(Get<ScreenC>());
  Back();
  EXPECT_TRUE(Get<ScreenMessageExit>().IsShowed());
  EXPECT_EQ(Get<ScreenC>().backs, 0);
}

// No release is injected, so all six presses belong to one hold and must count as a single back.
TEST_F(ScreensTest, HeldBackKeyActsOnce) {
  Prefab<ScreenA>("A");
  Start();
  controller->ShowScreen(Get<ScreenA>());
  input->Inject(engine::InputEvent::KeyPress(engine::Key::Escape));
  Frames(1);
  // Key repeat from the window arrives as more presses of a held key.
  for (int i = 0; i < 5; ++i) {
    input->Inject(engine::InputEvent::KeyPress(engine::Key::Escape));
    Frames(1);
  }
  EXPECT_EQ(Get<ScreenA>().backs, 1);
}

// The first Back runs with no screen shown, where the quit popup would otherwise open; the second
// runs with A shown, where A would otherwise get it. Both must be dropped while the claim lasts.
TEST_F(ScreensTest, ClaimedBackKeyIsLeftAlone) {
  Prefab<ScreenA>("A");
  QuitPrefab();
  Start();
  engine::GameObject& ad = engine::GameObject::Create("FullScreenAd");
  const int claim = BackKeyGate::Claim(ad);
  Back();
  EXPECT_FALSE(Get<ScreenMessageExit>().IsShowed());
  controller->ShowScreen(Get<ScreenA>());
  Back();
  EXPECT_EQ(Get<ScreenA>().backs, 0);
  // Release takes the value that Claim returned. A count of 1 after the next Back also shows that
  // the two presses made under the claim were not kept for later.
  BackKeyGate::Release(claim);
  Back();
  EXPECT_EQ(Get<ScreenA>().backs, 1);
}

// Current follows the newest controller, and must go back to the older one when the newest is
// destroyed rather than end up null or dangling.
TEST_F(ScreensTest, TheNewestControllerIsTheInstance) {
  Start();
  auto& second = engine::GameObject::Create("Second").AddComponent<GUIController>();
  EXPECT_EQ(GUIController::Current(), &second);
  engine::GameObject::Destroy(&second.GetGameObject());
  Frames(1);
  EXPECT_EQ(GUIController::Current(), controller) << "a controller gone leaves the one still there";
}

}  // namespace
}  // namespace hc::ui::testing
