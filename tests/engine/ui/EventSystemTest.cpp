#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestFixture.h"

namespace hc::testing {
namespace {

using namespace hc::engine;

class EventSystemTest : public UiTest {
 protected:
  // A 200 x 100 button centred at canvas point `at` (canvas units equal pixels at 720 x 1280).
  Button& MakeButton(const std::string& name, Transform& parent, glm::vec2 at, int* clicks,
                     glm::vec2 anchor = {0, 0}) {
    Button& b = UiFactory::CreateButton(name, parent, nullptr, "");
    b.GetGameObject().GetComponent<RectTransform>()->Place(anchor, at, {200, 100});
    b.GetGameObject().GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
    b.onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }
};

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameWidget) {
  auto& canvas = Canvas();
  int clicks = 0, other = 0;
  MakeButton("Play", T(canvas), {200, 200}, &clicks);
  MakeButton("Shop", T(canvas), {500, 200}, &other);

  struct Case {
    const char* what;
    std::vector<glm::vec2> path;  // press at the first point, move through the rest, release at the last
    int clicks;
  } cases[] = {
      {"tap", {{200, 200}}, 1},
      {"small wobble inside", {{200, 200}, {230, 210}}, 1},
      {"drag off and release outside", {{200, 200}, {200, 400}}, 0},
      {"drag off and back", {{200, 200}, {200, 400}, {210, 190}}, 1},
      {"press outside, release on it", {{200, 400}, {200, 200}}, 0},
      {"press on it, release on another button", {{200, 200}, {500, 200}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clicks = other = 0;
    Press(c.path.front());
    for (size_t i = 1; i < c.path.size(); ++i) MoveTo(c.path[i]);
    Release(c.path.back());
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(other, 0);
  }
}

TEST_F(EventSystemTest, TopmostOfOverlappingSiblingsTakesThePointer) {
  auto& canvas = Canvas();
  int under = 0, over = 0;
  Button& a = MakeButton("Under", T(canvas), {300, 300}, &under);
  Button& b = MakeButton("Over", T(canvas), {350, 300}, &over);
  Tap({320, 300});  // inside both: the later sibling is on top
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 0);
  Tap({210, 300});  // only the lower one
  EXPECT_EQ(under, 1);

  a.GetGameObject().GetComponent<RectTransform>()->SetAsLastSibling();
  Tap({320, 300});
  EXPECT_EQ(under, 2);
  EXPECT_EQ(over, 1);

  // A graphic that is not a raycast target lets the pointer through to what lies below it.
  a.GetGameObject().GetComponent<Image>()->SetRaycastTarget(false);
  Tap({320, 300});
  EXPECT_EQ(over, 2);
  // A child above a button belongs to it: a press on the button's label is a press on the button.
  Image& icon = UiFactory::CreateImage("Icon", b.GetTransform(), nullptr);
  (void)icon;
  Tap({350, 300});
  EXPECT_EQ(over, 3);
  (void)b;
}

TEST_F(EventSystemTest, LaterCanvasSortOrderDrawsAndCatchesAbove) {
  auto& top = Canvas("Popup", 5);
  auto& bottom = Canvas("Game", 0);  // created later, but sorted below
  int low = 0, high = 0;
  MakeButton("Low", T(bottom), {300, 300}, &low);
  MakeButton("High", T(top), {300, 300}, &high);
  Tap({300, 300});
  EXPECT_EQ(high, 1);
  EXPECT_EQ(low, 0);
}

TEST_F(EventSystemTest, CanvasGroupRulesForAlphaBlockingAndInteractable) {
  auto& canvas = Canvas();
  int back = 0, front = 0;
  MakeButton("Back", T(canvas), {300, 300}, &back);
  auto& panel = UiFactory::CreateObject("Panel", T(canvas));
  R(panel).Stretch();
  auto& outer = panel.AddComponent<CanvasGroup>();
  auto& inner = UiFactory::CreateObject("Inner", T(panel));
  R(inner).Stretch();
  auto& innerGroup = inner.AddComponent<CanvasGroup>();
  Button& f = MakeButton("Front", T(inner), {300, 300}, &front);

  outer.SetAlpha(0.5f);
  innerGroup.SetAlpha(0.5f);
  Layout();
  float drawnAlpha = -1.0f;
  for (const auto& item : events().Items())
    if (&item.graphic->GetGameObject() == &f.GetGameObject()) drawnAlpha = item.alpha;
  EXPECT_FLOAT_EQ(drawnAlpha, 0.25f);

  struct Case {
    const char* what;
    bool blocks, interactable;
    int front, back;
  } cases[] = {
      {"blocking and interactable", true, true, 1, 0},
      {"blocking but not interactable: swallowed, nobody clicks", true, false, 0, 0},
      {"not blocking: the pointer reaches the button behind", false, true, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    front = back = 0;
    outer.SetBlocksRaycasts(c.blocks);
    outer.SetInteractable(c.interactable);
    Tap({300, 300});
    EXPECT_EQ(front, c.front);
    EXPECT_EQ(back, c.back);
    EXPECT_EQ(f.IsInteractable(), c.interactable);
  }
  // A group that ignores its parents starts afresh: full opacity and pressable under a disabled panel.
  outer.SetInteractable(false);
  innerGroup.SetIgnoreParentGroups(true);
  Layout();
  drawnAlpha = -1.0f;
  for (const auto& item : events().Items())
    if (&item.graphic->GetGameObject() == &f.GetGameObject()) drawnAlpha = item.alpha;
  EXPECT_FLOAT_EQ(drawnAlpha, 0.5f);
  EXPECT_TRUE(f.IsInteractable());
  innerGroup.SetIgnoreParentGroups(false);
  // A transparent group still blocks: fading a popup out must not open what is behind it.
  outer.SetBlocksRaycasts(true);
  outer.SetInteractable(true);
  outer.SetAlpha(0.0f);
  front = back = 0;
  Tap({300, 300});
  EXPECT_EQ(front, 1);
  EXPECT_EQ(back, 0);
}

TEST_F(EventSystemTest, SelectedObjectIsTheLastPressedSelectable) {
  auto& canvas = Canvas();
  int n = 0;
  Button& play = MakeButton("Play", T(canvas), {200, 200}, &n);
  auto& decor = UiFactory::CreateImage("Decor", T(canvas), nullptr);
  decor.GetGameObject().GetComponent<RectTransform>()->Place({0, 0}, {500, 500}, {100, 100});

  Press({200, 200});
  EXPECT_EQ(events().CurrentSelectedGameObject(), &play.GetGameObject());  // already on the press
  Release({200, 200});
  EXPECT_EQ(events().CurrentSelectedGameObject(), &play.GetGameObject());
  Tap({500, 500});  // an image with no selectable clears the selection
  EXPECT_EQ(events().CurrentSelectedGameObject(), nullptr);
  Tap({200, 200});
  Tap({700, 1200});  // empty space too
  EXPECT_EQ(events().CurrentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, PointerOverInterface) {
  auto& canvas = Canvas();
  int n = 0;
  MakeButton("Play", T(canvas), {200, 200}, &n);
  MoveTo({200, 200});
  Release({200, 200});
  EXPECT_TRUE(events().IsPointerOverGameObject());
  Pointer(false, false, false, {600, 900});
  EXPECT_FALSE(events().IsPointerOverGameObject());
  EXPECT_TRUE(events().IsPointerOverGameObject({150, 180}));
}

TEST_F(EventSystemTest, DraggingAScrollViewCancelsTheClickOfTheButtonItStartedOn) {
  auto& canvas = Canvas();
  auto& view = UiFactory::CreateObject("View", T(canvas), {0, 0}, {0, 0}, {400, 300});
  R(view).SetPivot({0, 0});
  view.AddComponent<RectMask>();
  view.AddComponent<Image>();  // the view's backdrop catches drags between the rows
  auto& scroll = view.AddComponent<ScrollRect>();
  auto& content = UiFactory::CreateObject("Content", T(view), {0, 1}, {0, 0}, {400, 900});
  R(content).SetPivot({0, 1});
  scroll.SetContent(&R(content));
  int clicks = 0, hidden = 0;
  // Content spans y 300 down to -600 in view units; a row near its bottom starts out of view.
  Button& row = MakeButton("Row", T(content), {200, -100}, &clicks, {0, 1});
  Button& low = MakeButton("LowRow", T(content), {200, -800}, &hidden, {0, 1});
  Layout();
  const glm::vec2 rowAt = row.GetGameObject().GetComponent<RectTransform>()->ScreenCenter();
  const glm::vec2 lowAt = low.GetGameObject().GetComponent<RectTransform>()->ScreenCenter();
  ASSERT_LT(lowAt.y, 0.0f);

  Press(rowAt);
  MoveTo(rowAt + glm::vec2(0, 40));
  MoveTo(rowAt + glm::vec2(0, 80));
  Release(rowAt + glm::vec2(0, 80));
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(R(content).AnchoredPosition().y, 80.0f, 0.01f);  // the content followed the drag

  // Scrolling is clamped: the content's top can't come below the view's top.
  Press({100, 150});
  MoveTo({100, 100});
  MoveTo({100, -400});
  Release({100, -400});
  EXPECT_NEAR(R(content).AnchoredPosition().y, 0.0f, 0.01f);
  EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1.0f, 1e-5f);

  // The clipped row is neither hit where it lies outside the mask.
  Layout();
  EXPECT_EQ(events().Raycast(lowAt), nullptr);
}

TEST_F(EventSystemTest, ToggleFlipsOnClickAndNotifiesOnlyOnChange) {
  auto& canvas = Canvas();
  auto& go = UiFactory::CreateObject("Sound", T(canvas), {0, 0}, {100, 100}, {80, 80});
  go.AddComponent<Image>();
  auto& toggle = go.AddComponent<Toggle>();
  std::vector<bool> seen;
  toggle.onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  Tap(R(go).ScreenCenter());
  Tap(R(go).ScreenCenter());
  toggle.SetIsOn(true);  // already on: silent
  toggle.SetIsOnWithoutNotify(false);
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
  EXPECT_FALSE(toggle.IsOn());
}

TEST_F(EventSystemTest, ButtonClickListCanBeCleared) {
  auto& canvas = Canvas();
  int a = 0;
  Button& b = MakeButton("Next", T(canvas), {300, 300}, &a);
  b.onClick.AddListener([&] { a += 10; });
  Tap({300, 300});
  EXPECT_EQ(a, 11);
  b.onClick.RemoveAllListeners();
  Tap({300, 300});
  EXPECT_EQ(a, 11);
  EXPECT_EQ(b.onClick.ListenerCount(), 0);
}

TEST_F(EventSystemTest, ClickByNameHeadlessGoesThroughTheRaycast) {
  auto& canvas = Canvas();
  int play = 0, cover = 0;
  MakeButton("PlayButton", T(canvas), {300, 300}, &play);
  EXPECT_TRUE(UiSystem::Click("PlayButton"));
  EXPECT_EQ(play, 1);
  EXPECT_FALSE(UiSystem::Click("NoSuchButton"));
  EXPECT_TRUE(logs.Contains("click: no active object named NoSuchButton"));

  // Covered by a popup: the click lands on the popup, and the helper says so.
  MakeButton("Popup", T(canvas), {300, 300}, &cover);
  EXPECT_FALSE(UiSystem::Click("PlayButton"));
  EXPECT_EQ(play, 1);
  EXPECT_EQ(cover, 1);
  EXPECT_TRUE(logs.Contains("click: PlayButton was not clicked (covered by Popup)"));
}

TEST_F(EventSystemTest, ClickThroughTheInputSystemOverFrames) {
  auto& canvas = Canvas();
  int clicks = 0;
  MakeButton("Play", T(canvas), {300, 300}, &clicks);
  _input->Inject(InputEvent::Down({300, 300}));
  _input->Inject(InputEvent::Up({300, 300}));
  Frames(1);
  EXPECT_EQ(clicks, 0);  // the release arrives on the next frame
  Frames(1);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace hc::testing
