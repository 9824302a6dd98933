// The loading screens as a player sees them, in the real window: the boot bar while the game
// starts, the scene between two levels and the main scene's loading screen, in English and in
// Japanese. Each shot must show the
// whole screen drawn over the scene: the logo, the game's name, "Loading" and a partly full bar.
#include <fstream>
#include <memory>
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
bool Honey(Rgb c) {
  return c.r > 200 && c.g > 110 && c.b < 110 && c.r > c.g && c.g > c.b;
}
bool Chocolate(Rgb c) {
  return c.r < 140 && c.g < 90 && c.b < 60;
}
bool AmberRim(Rgb c) {
  return c.r > 140 && c.r < 210 && c.g > 60 && c.g < 120 && c.b < 50;
}
bool Cream(Rgb c) {
  return c.r > 230 && c.g > 220 && c.b > 190;
}
int Count(const Texture& shot, int x0, int y0, int x1, int y1, bool (*match)(Rgb)) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += match(At(shot, x, y));
  return n;
}

// Runs the game for `seconds` of real time and shoots the last frame (540 x 960).
std::shared_ptr<Texture> Shoot(const std::string& options, double seconds, const std::string& name) {
  const auto dir = hc::testing::MakeTempDir("hc-loading-e2e");
  const auto png = dir / (name + ".png");
  const auto script = dir / "script.txt";
  std::ofstream(script) << "wait " << seconds << "\nquit\n";
  const auto run = Shell(hc::testing::UnderXvfb(std::string(HONEYCOMB_EXE) + " " + options + " --script " +
                                                script.string() + " --data-dir " + dir.string() +
                                                " --screenshot " + png.string()));
  EXPECT_EQ(run.exitCode, 0) << run.output.substr(0, 2000);
  return Texture::FromPng(png);
}

// The layout is authored for 720 x 1280; the 540 x 960 window shows it at 3/4.
void ExpectTheLoadingLook(const Texture& shot, const char* what) {
  SCOPED_TRACE(what);
  ASSERT_EQ(shot.Width(), 540);
  ASSERT_EQ(shot.Height(), 960);
  EXPECT_GT(Count(shot, 120, 180, 420, 480, AmberRim), 2000) << "the honeycomb logo";
  EXPECT_GT(Count(shot, 40, 495, 500, 570, Chocolate), 1500) << "the game's name";
  EXPECT_GT(Count(shot, 120, 630, 420, 675, Chocolate), 150) << "the word for loading";
  EXPECT_GT(Count(shot, 50, 815, 490, 925, Cream), 300) << "the tip";
  // Across the bar's middle row: honey up to the fill, chocolate groove after it.
  const int honey = Count(shot, 70, 710, 470, 714, Honey), groove = Count(shot, 70, 710, 470, 714, Chocolate);
  ASSERT_GT(honey + groove, 1200) << "the bar";
  const double fill = static_cast<double>(honey) / (honey + groove);
  EXPECT_GT(fill, 0.08) << "the bar has begun";
  EXPECT_LT(fill, 0.92) << "the bar is still filling";
}

class LoadingEndToEnd : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (Shell("command -v xvfb-run").exitCode != 0)
      GTEST_SKIP() << "xvfb-run missing; tools/setup.sh installs it";
  }
  std::string Language() const { return std::string(" --language ") + GetParam(); }
};

TEST_P(LoadingEndToEnd, TheBootBarWhileTheGameStarts) {
  auto shot = Shoot(Language(), 1.0, std::string("boot-") + GetParam());
  ASSERT_TRUE(shot);
  ExpectTheLoadingLook(*shot, "boot");
}

TEST_P(LoadingEndToEnd, TheMainSceneLoadingScreenCoversTheSceneUntilItPlays) {
  auto shot = Shoot("--scene game_universal" + Language(), 3.0, std::string("game-") + GetParam());
  ASSERT_TRUE(shot);
  ExpectTheLoadingLook(*shot, "game scene");
}

// Regression: the scene between two levels drew nothing, so every level change flashed black for
// a few frames before the next scene's loading screen came up.
TEST_P(LoadingEndToEnd, TheSceneBetweenLevelsWearsTheSameLook) {
  auto shot = Shoot("--scene loading --frames 3" + Language(), 10.0, std::string("between-") + GetParam());
  ASSERT_TRUE(shot);
  ExpectTheLoadingLook(*shot, "between levels");
}

INSTANTIATE_TEST_SUITE_P(Languages, LoadingEndToEnd, ::testing::Values("en", "ja"));

}  // namespace
