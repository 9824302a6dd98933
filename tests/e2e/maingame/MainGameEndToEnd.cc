// The level screens as a player sees them in the real window, in English and in Chinese: the win
// screen with its multiplier strip and video button, the fail screen with skip and restart, and
// the play screen offering the skip after a lost level. The runs are scripts, so a button the
// script presses by name must be there and pressable, or the run fails.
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
// The candy pills and the strip's zones, as the art paints them (gradients, so in ranges).
bool VideoBlue(Rgb c) {
  return c.b > 180 && c.r < 140 && c.g > 120 && c.b > c.g;
}
bool PillGreen(Rgb c) {
  return c.g > 150 && c.r < 170 && c.b < 120 && c.g > c.r + 30;
}
bool CardCream(Rgb c) {
  return c.r > 240 && c.g > 225 && c.b > 190;
}
bool ZoneOrange(Rgb c) {
  return c.r > 220 && c.g > 120 && c.g < 190 && c.b < 90;
}
// Share of the pixels of a band (rows y0..y1 from the top, the middle 80 % of the width).
double Share(const Texture& shot, int y0, int y1, bool (*match)(Rgb)) {
  int n = 0, total = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = shot.Width() / 10; x < shot.Width() * 9 / 10; ++x, ++total) n += match(At(shot, x, y));
  return total ? static_cast<double>(n) / total : 0.0;
}

class MainGameEndToEnd : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (Shell("command -v xvfb-run").exitCode != 0)
      GTEST_SKIP() << "xvfb-run missing; tools/setup.sh installs it";
    dir = hc::testing::MakeTempDir("hc-maingame-e2e");
  }
  // Runs the game under Xvfb with the script and any options; the run must end well.
  void Run(const std::string& options, const std::string& script, bool window = true) {
    const auto file = dir / "script.txt";
    std::ofstream(file) << script;
    const std::string command = std::string(HONEYCOMB_EXE) + " " + options + " --language " + GetParam() +
                                " --data-dir " + dir.string() +
                                (script.empty() ? "" : " --script " + file.string());
    const auto run = Shell(window ? hc::testing::UnderXvfb(command) : command + " --headless");
    ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 3000);
  }
  std::shared_ptr<Texture> Shot(const std::string& name) {
    auto shot = Texture::FromPng(dir / (name + ".png"));
    EXPECT_TRUE(shot) << name;
    if (shot) {
      EXPECT_EQ(shot->Width(), 540);
      EXPECT_EQ(shot->Height(), 960);
    }
    return shot;
  }
  std::string Png(const std::string& name) const { return (dir / (name + ".png")).string(); }

  std::filesystem::path dir;
};

// The tutorial won by the built-in carver; the shot is taken as the next button fades in.
TEST_P(MainGameEndToEnd, TheWinScreenShowsTheRewardTheMultiplierStripAndTheVideoButton) {
  Run("--autoplay 3", "wait-screen ScreenWin 90\nwait 2.05\nscreenshot " + Png("win") + "\nquit\n");
  auto shot = Shot("win");
  ASSERT_TRUE(shot);
  // 540 x 960 shows the 720 x 1280 layout at 3/4: the card from about 120 to 560, the display
  // ad's place under it.
  EXPECT_GT(Share(*shot, 240, 290, CardCream), 0.3) << "the card under the title";
  EXPECT_GT(Share(*shot, 372, 412, PillGreen), 0.05) << "the x5 zone of the strip";
  EXPECT_GT(Share(*shot, 372, 412, ZoneOrange), 0.1) << "the x3 zones";
  EXPECT_GT(Share(*shot, 485, 530, VideoBlue), 0.2) << "the video button";
}

// A level lost by three strokes across its figure, the fail screen, its restart by name, and the
// play screen that then offers the skip.
TEST_P(MainGameEndToEnd, AFailedLevelShowsTheFailScreenAndThenThePlayScreenWithItsSkip) {
  Run("--autoplay 1", "", false);  // the tutorial is passed
    // No house ads: the start interstitial of this second run would cover the strokes. The visit
  // opens with the menu and the first day's reward.
  Run("--ads unfilled",
      "wait-screen ScreenDailyRewards 30\nclick ScreenDailyRewards/claimButton\nwait 0.6\nwait-screen ScreenMenu 10\n"
      "click ScreenMenu/playButton\nwait-screen ScreenGame 30\nwait 0.5\n"
      "drag 170 400 370 400 0.8\ndrag 270 300 270 520 0.8\ndrag 180 320 360 500 0.8\ndrag 360 320 180 500 "
      "0.8\n"
      "wait-screen ScreenFail 10\nwait 2.6\nscreenshot " +
          Png("fail") + "\nclick ScreenFail/restartButton\nwait-screen ScreenGame 30\nwait 0.5\nscreenshot " +
          Png("skip") + "\nclick ScreenGame/skipButton\nquit\n");
  auto fail = Shot("fail");
  auto skip = Shot("skip");
  ASSERT_TRUE(fail && skip);
  EXPECT_GT(Share(*fail, 500, 560, VideoBlue), 0.25) << "the skip button";
  EXPECT_GT(Share(*fail, 610, 670, PillGreen), 0.2) << "the restart button";
  EXPECT_GT(Share(*fail, 380, 440, CardCream), 0.3) << "the card";
  EXPECT_GT(Share(*skip, 220, 270, VideoBlue), 0.25) << "the play screen's skip, under the progress bar";
  EXPECT_LT(Share(*skip, 380, 440, CardCream), 0.05) << "no card over the cookie";
}

INSTANTIATE_TEST_SUITE_P(Languages, MainGameEndToEnd, ::testing::Values("en", "zh"));

}  // namespace
