// House ads in the real window: a rewarded video mid-count over the game, then the banner strip
// under the game screen once it is closed. The script reaches the ad through its "ad" lines.
#include <cstdint>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Shell.h"

namespace {
using hc::engine::Texture;
using hc::testing::Shell;

struct Rgb {
  int r, g, b;
};
Rgb At(const Texture& shot, int x, int y) {
  const std::uint32_t p = shot.PixelAt(x, y);
  return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255)};
}
// Share of the pixels of a rectangle (top-left origin) that pass `test`.
template <class F>
double Share(const Texture& shot, int x0, int y0, int x1, int y1, F&& test) {
  int hit = 0, total = 0;
  for (int y = y0; y < y1; y += 2)
    for (int x = x0; x < x1; x += 2, ++total) hit += test(At(shot, x, y));
  return total ? static_cast<double>(hit) / total : 0.0;
}

TEST(AdsEndToEnd, ARewardedHouseAdMidCountThenTheBannerUnderTheGame) {
  if (Shell("command -v xvfb-run").exitCode != 0)
    GTEST_SKIP() << "xvfb-run missing; tools/setup.sh installs it";
  const auto dir = hc::testing::MakeTempDir("hc-ads-e2e");
  const auto rewarded = dir / "rewarded.png", banner = dir / "banner.png";
  {
    std::ofstream script(dir / "script.txt");
    script << "wait 3\nad rewarded\nwait 4\nscreenshot " << rewarded.string()
           << "\nad close\nwait 1\nscreenshot " << banner.string() << "\nquit\n";
  }
  const auto run = Shell(hc::testing::UnderXvfb(
      std::string(HONEYCOMB_EXE) + " --scene game_universal --frames 100000 " + "--verbose --script " +
      (dir / "script.txt").string() + " --data-dir " + dir.string()));
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 3000);
  EXPECT_NE(run.output.find("ADS: scripted rewarded video Skipped"), std::string::npos)
      << "closed mid-count: no reward";

  auto ad = Texture::FromPng(rewarded);
  ASSERT_TRUE(ad);
  ASSERT_EQ(ad->Width(), 540);
  ASSERT_EQ(ad->Height(), 960);
  // The cream card over the middle of the screen, the game dimmed around it.
  const double card =
      Share(*ad, 60, 460, 480, 560, [](Rgb c) { return c.r > 235 && c.g > 225 && c.b > 200; });
  EXPECT_GT(card, 0.6) << "the card's text area";
  const double dim = Share(*ad, 0, 0, 540, 90, [](Rgb c) { return c.r < 80 && c.g < 60; });
  EXPECT_GT(dim, 0.8) << "the game behind the ad is dimmed";
  // The count's bar, partly filled in the ad's colour, partly still empty.
  const double filled = Share(*ad, 80, 622, 460, 640, [](Rgb c) { return c.b > c.r + 60; });
  EXPECT_GT(filled, 0.1);
  EXPECT_LT(filled, 0.9);

  auto game = Texture::FromPng(banner);
  ASSERT_TRUE(game);
  // The strip across the bottom in the house ad's red, and the game above it.
  const double strip =
      Share(*game, 80, 900, 360, 955, [](Rgb c) { return c.r > 150 && c.g < 90 && c.b < 80; });
  EXPECT_GT(strip, 0.5);
  const double above =
      Share(*game, 0, 300, 540, 800, [](Rgb c) { return c.r > 150 && c.g < 90 && c.b < 80; });
  EXPECT_LT(above, 0.05) << "the banner stays at the bottom";
}

}  // namespace
