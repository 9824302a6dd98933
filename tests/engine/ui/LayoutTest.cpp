#include <cmath>

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestFixture.h"

namespace hc::testing {
namespace {

using hc::engine::Canvas;
using hc::engine::UiFactory;
using hc::engine::UiRect;

struct ScaleCase {
  glm::vec2 screen;
  float match;
  float scale;
};

// Narrower than the reference's shape, the scale blends width and height; wider (a landscape window)
// it follows the height whatever the blend, so the whole layout stays on the screen.
TEST(CanvasScaler, ScaleFactorBlendsWidthAndHeightLogarithmicallyAndWideScreensMatchTheirHeight) {
  const ScaleCase cases[] = {
      {{720, 1280}, 0.5f, 1.0f}, {{1440, 2560}, 0.0f, 2.0f}, {{1440, 2560}, 1.0f, 2.0f},
      {{360, 1280}, 0.0f, 0.5f}, {{360, 1280}, 1.0f, 1.0f},  {{360, 1280}, 0.5f, std::sqrt(0.5f)},
      {{540, 960}, 0.5f, 0.75f}, {{1440, 1280}, 0.0f, 1.0f}, {{1440, 1280}, 0.5f, 1.0f},
      {{720, 640}, 0.5f, 0.5f},  {{0, 0}, 0.5f, 1.0f},  // a minimised window must not produce a zero or
                                                        // infinite scale
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
    EXPECT_NEAR(Canvas::ScaleFactorFor(c.screen, {720, 1280}, c.match), c.scale, 1e-5f);
  }
}

class LayoutTest : public UiTest {};

struct Expect {
  const char* name;
  UiRect rect;  // screen pixels
};

void ExpectRect(const UiRect& got, const UiRect& want, const char* name) {
  SCOPED_TRACE(name);
  EXPECT_NEAR(got.min.x, want.min.x, 0.01f);
  EXPECT_NEAR(got.min.y, want.min.y, 0.01f);
  EXPECT_NEAR(got.max.x, want.max.x, 0.01f);
  EXPECT_NEAR(got.max.y, want.max.y, 0.01f);
}

TEST_F(LayoutTest, AnchorsAndPivotsPlaceRectanglesOnTwoScreenSizes) {
  auto& canvas = Canvas();
  auto& corner = UiFactory::CreateObject("Corner", T(canvas), {1, 1}, {-20, -30}, {100, 50});
  auto& dot = UiFactory::CreateObject("Dot", T(corner), {0, 0}, {0, 0}, {20, 20});
  R(dot).SetPivot({0.5f, 0.5f});
  auto& fill = UiFactory::CreateObject("Fill", T(canvas));
  R(fill).Stretch(10);
  auto& centre = UiFactory::CreateObject("Centre", T(canvas), {0.5f, 0.5f}, {0, 0}, {100, 100});
  R(centre).SetPivot({0, 0});
  auto& bottomBar = UiFactory::CreateObject("BottomBar", T(canvas));
  R(bottomBar).SetAnchors({0, 0}, {1, 0});
  R(bottomBar).SetPivot({0.5f, 0});
  R(bottomBar).SetSizeDelta({-40, 120});
  R(bottomBar).SetAnchoredPosition({0, 16});

  // Same aspect as the reference: everything scales by 1 and then by 2.
  for (float s : {1.0f, 2.0f}) {
    SetScreen(static_cast<int>(720 * s), static_cast<int>(1280 * s));
    Layout();
    SCOPED_TRACE(::testing::Message() << "scale " << s);
    const Expect expect[] = {
        {"corner", {{600 * s, 1200 * s}, {700 * s, 1250 * s}}},
        {"dot", {{590 * s, 1190 * s}, {610 * s, 1210 * s}}},
        {"fill", {{10 * s, 10 * s}, {710 * s, 1270 * s}}},
        {"centre", {{360 * s, 640 * s}, {460 * s, 740 * s}}},
        {"bottom bar", {{20 * s, 16 * s}, {700 * s, 136 * s}}},
    };
    ExpectRect(R(corner).ScreenRect(), expect[0].rect, expect[0].name);
    ExpectRect(R(dot).ScreenRect(), expect[1].rect, expect[1].name);
    ExpectRect(R(fill).ScreenRect(), expect[2].rect, expect[2].name);
    ExpectRect(R(centre).ScreenRect(), expect[3].rect, expect[3].name);
    ExpectRect(R(bottomBar).ScreenRect(), expect[4].rect, expect[4].name);
  }

  // A wider window matches its height: the canvas gets wider in canvas units at the height's scale,
  // and corner offsets stay put in canvas units.
  SetScreen(900, 1280);
  Layout();
  const float s = 1.0f;
  ExpectRect(R(corner).ScreenRect(), {{900 - 120 * s, 1280 - 80 * s}, {900 - 20 * s, 1280 - 30 * s}},
             "wide corner");
  ExpectRect(R(fill).ScreenRect(), {{10 * s, 10 * s}, {900 - 10 * s, 1280 - 10 * s}}, "wide fill");
  ExpectRect(R(centre).ScreenRect(), {{450, 640}, {450 + 100 * s, 640 + 100 * s}}, "wide centre");
}

TEST_F(LayoutTest, PlacedImagesAndLabelsKeepTheirOwnRectangleAndLook) {
  auto& canvas = Canvas();
  auto& panel = UiFactory::CreateObject("Panel", T(canvas), {0.5f, 0.5f}, {0, 0}, {400, 300});
  const glm::vec4 tint{0.2f, 0.4f, 0.6f, 1.0f};
  hc::engine::Image& badge =
      UiFactory::CreatePlacedImage("Badge", T(panel), nullptr, {1, 0}, {-20, 30}, {100, 50}, tint);
  // Inside a panel, so a label that filled its parent instead of taking its own rectangle shows.
  hc::engine::Text& price =
      UiFactory::CreatePlacedText("Price", T(panel), {0, 1}, {10, -20}, {200, 40}, "<b>9</b>", 28, tint,
                                  hc::engine::TextAnchor::MiddleLeft);
  Layout();
  // The panel spans (160, 490) to (560, 790) on the reference screen.
  ExpectRect(UiFactory::Rect(badge).ScreenRect(), {{440, 520}, {540, 570}}, "badge");
  ExpectRect(UiFactory::Rect(price).ScreenRect(), {{170, 730}, {370, 770}}, "price");
  EXPECT_EQ(UiFactory::Rect(badge).Pivot(), glm::vec2(1, 0));
  EXPECT_EQ(badge.Color(), tint);
  EXPECT_EQ(price.GetText(), "<b>9</b>");
  EXPECT_EQ(price.FontSize(), 28);
  EXPECT_EQ(price.Color(), tint);
  EXPECT_EQ(price.Alignment(), hc::engine::TextAnchor::MiddleLeft);
  EXPECT_FALSE(price.RaycastTarget()) << "a label must not swallow taps meant for what lies under it";
  EXPECT_EQ(&UiFactory::Rect(price), &UiFactory::Rect(price.GetGameObject()));
}

TEST_F(LayoutTest, SizeWithStretchedAnchorsFollowsTheParent) {
  auto& canvas = Canvas();
  auto& panel = UiFactory::CreateObject("Panel", T(canvas), {0.5f, 0.5f}, {0, 0}, {400, 300});
  auto& inner = UiFactory::CreateObject("Inner", T(panel));
  R(inner).SetAnchors({0.25f, 0}, {0.75f, 1});
  R(inner).SetSizeDelta({-20, 0});
  EXPECT_EQ(R(inner).Size(), glm::vec2(180, 300));
  R(inner).SetSizeWithCurrentAnchors(0, 50);
  EXPECT_EQ(R(inner).Size(), glm::vec2(50, 300));
  R(panel).SetSizeDelta({800, 300});
  EXPECT_EQ(R(inner).Size(), glm::vec2(250, 300));  // half of 800, less the 150 taken off
}

TEST_F(LayoutTest, MovesMadeThroughTheTransformBecomeTheAnchoredPosition) {
  auto& canvas = Canvas();
  auto& box = UiFactory::CreateObject("Box", T(canvas), {0, 0}, {40, 60}, {10, 10});
  Layout();
  const glm::vec3 before = T(box).LocalPosition();
  T(box).SetLocalPosition(before + glm::vec3(5, -7, 0));
  Layout();
  EXPECT_EQ(R(box).AnchoredPosition(), glm::vec2(45, 53));
  // And the other way round: the anchored position shows up in the Transform at once.
  R(box).SetAnchoredPosition({0, 0});
  EXPECT_EQ(T(box).LocalPosition(), before - glm::vec3(40, 60, 0));
}

TEST_F(LayoutTest, SiblingIndexSetsDrawOrderAndLastSibling) {
  auto& canvas = Canvas();
  auto& a = UiFactory::CreateObject("A", T(canvas));
  auto& b = UiFactory::CreateObject("B", T(canvas));
  auto& c = UiFactory::CreateObject("C", T(canvas));
  EXPECT_EQ(R(a).GetSiblingIndex(), 0);
  R(a).SetAsLastSibling();
  EXPECT_EQ(R(a).GetSiblingIndex(), 2);
  EXPECT_EQ(R(b).GetSiblingIndex(), 0);
  R(c).SetSiblingIndex(0);
  EXPECT_EQ(R(c).GetSiblingIndex(), 0);
  EXPECT_EQ(R(b).GetSiblingIndex(), 1);
}

}  // namespace
}  // namespace hc::testing
