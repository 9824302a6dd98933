// The banner's height arithmetic and the two layout pieces that keep the interface clear of it.
#include <cmath>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/AdmobBannerBack.h"
#include "game/ads/AdmobBannerOffset.h"
#include "game/ads/BannerHeight.h"
#include "tests/game/ads/AdsFixture.h"

namespace hc::testing {
namespace {

using ads::BannerHeight;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(BannerHeightTest, TheDefaultHeightInPixelsRoundsHalvesToEven) {
  const struct {
    float dp, dpi, pixels;
  } cases[] = {
      {50.0f, 160.0f, 50.0f}, {50.0f, 240.0f, 75.0f}, {50.0f, 480.0f, 150.0f},
      {50.0f, 163.2f, 51.0f}, {1.0f, 80.0f, 0.0f},  // 0.5 goes down to the even 0
      {3.0f, 80.0f, 2.0f},                          // 1.5 goes up to the even 2
      {5.0f, 80.0f, 2.0f},                          // 2.5 goes down to the even 2
      {0.0f, 160.0f, 0.0f},   {-50.0f, 160.0f, 0.0f}, {kNaN, 160.0f, 0.0f},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BannerHeight::PixelDefault(c.dp, c.dpi), c.pixels) << c.dp << " dp at " << c.dpi << " dpi";
}

// Regression: the banner height was divided by the window's height and multiplied by the dpi
// unguarded; a platform reporting no dpi, or a window with no height, made the layout NaN or
// infinite.
TEST(BannerHeightTest, NoDpiOrNoWindowHeightKeepsTheLayoutFinite) {
  for (float dpi : {0.0f, -96.0f, kNaN, kInf}) {
    EXPECT_EQ(BannerHeight::SaneDpi(dpi), 160.0f) << dpi;
    EXPECT_EQ(BannerHeight::PixelDefault(50.0f, dpi), 50.0f) << dpi;
  }
  for (float windowHeight : {0.0f, -1.0f, kNaN, kInf})
    EXPECT_EQ(BannerHeight::ToCanvasUnits(75.0f, windowHeight, 1280.0f, 1.15f), 0.0f) << windowHeight;
  EXPECT_EQ(BannerHeight::ToCanvasUnits(kInf, 960.0f, 1280.0f, 1.15f), 0.0f);
  EXPECT_FLOAT_EQ(BannerHeight::ToCanvasUnits(75.0f, 960.0f, 1280.0f, 1.15f),
                  75.0f / 960.0f * 1280.0f * 1.15f);
}

class BannerLayoutTest : public AdsFixture {
 protected:
  struct Layout {
    ads::AdmobBannerBack* back;
    ads::AdmobBannerOffset* offset;
    engine::RectTransform* root;
  };
  // A scene interface as the game builds it: the strip at the bottom, the root above it.
  Layout Build() {
    engine::GameObject& canvas = engine::UiFactory::CreateCanvas("Hud", 10);
    engine::GameObject& strip = engine::UiFactory::CreateObject("BannerBack", canvas.GetTransform());
    engine::UiFactory::Rect(strip).SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    engine::GameObject& root = engine::UiFactory::CreateObject("Root", canvas.GetTransform());
    engine::UiFactory::Rect(root).Stretch();
    engine::UiFactory::Rect(root).SetPivot({0.5f, 1.0f});
    Layout layout{&strip.AddComponent<ads::AdmobBannerBack>(), &root.AddComponent<ads::AdmobBannerOffset>(),
                  &engine::UiFactory::Rect(root)};
    Frames(1);
    return layout;
  }
  // Canvas units of `pixels` on the test's 960-pixel-high screen, with the strip's margin.
  static float Units(float pixels) { return pixels / 960.0f * 1280.0f * 1.15f; }
};

TEST_F(BannerLayoutTest, TheStripAndTheRootFollowTheBanner) {
  engine().App().dpi = 160.0f;
  auto& service = Started();
  const Layout layout = Build();
  EXPECT_FLOAT_EQ(layout.back->Height(), Units(50.0f)) << "the default height before a banner";
  ASSERT_EQ(admob->banners.size(), 1u);
  admob->banners[0]->heightPixels = 150.0f;
  admob->banners[0]->Loaded();
  Frames(2);
  EXPECT_FLOAT_EQ(service.AdBannerHeight(), 150.0f);
  EXPECT_FLOAT_EQ(layout.back->Height(), Units(150.0f));
  EXPECT_FLOAT_EQ(layout.offset->Offset(), Units(150.0f));
  EXPECT_FLOAT_EQ(layout.root->SizeDelta().y, -Units(150.0f));
  // Never smaller than the default while a banner is up.
  service.SetAdBannerHeightTest(10.0f);
  EXPECT_FLOAT_EQ(layout.back->Height(), Units(150.0f));
}

TEST_F(BannerLayoutTest, WithoutAServiceTheStripTakesTheDefaultHeight) {
  engine().App().dpi = 240.0f;
  const Layout layout = Build();
  EXPECT_FLOAT_EQ(layout.back->Height(), Units(75.0f));
}

TEST_F(BannerLayoutTest, DisabledAdsTakeTheStripAwayAndNoLongerShrinkTheRoot) {
  auto& service = Started();
  const Layout layout = Build();
  ASSERT_GT(layout.offset->Offset(), 0.0f);
  ads::AdsStaticData::DisableAds();
  EXPECT_FALSE(layout.back->GetGameObject().ActiveSelf());
  EXPECT_EQ(layout.back->Height(), 0.0f);
  EXPECT_EQ(layout.offset->Offset(), 0.0f);
  EXPECT_EQ(layout.root->SizeDelta().y, 0.0f);
  EXPECT_EQ(service.AdBannerHeight(), 0.0f);
}

}  // namespace
}  // namespace hc::testing
