// The holiday modes in the real window, in English and Japanese: both menus over their own
// places, a holiday cookie carved open by a few strokes, and the main menu's announcement and
// door in season (and neither out of it). The shots stay in the printed folder for a look.
#include <cstdio>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/render/Texture.h"
#include "game/util/Base64.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Shell.h"

namespace {
namespace fs = std::filesystem;
using hc::engine::Texture;
using hc::testing::Shell;

struct Rgb {
  int r, g, b;
};
Rgb At(const Texture& shot, int x, int y) {
  const std::uint32_t c = shot.PixelAt(x, y);
  return {static_cast<int>(c >> 24), static_cast<int>((c >> 16) & 255), static_cast<int>((c >> 8) & 255)};
}
// Share of a box's pixels that `match`.
template <class F>
double Share(const Texture& shot, int left, int top, int right, int bottom, F match) {
  int hits = 0, total = 0;
  for (int y = top; y < bottom; y += 2)
    for (int x = left; x < right; x += 2, ++total) hits += match(At(shot, x, y)) ? 1 : 0;
  return total ? static_cast<double>(hits) / total : 0.0;
}
bool PlayGreen(Rgb c) {
  return c.g > 150 && c.r < 170 && c.b < 120 && c.g > c.r + 30;
}
bool Dough(Rgb c) {
  return c.r > 190 && c.g > 140 && c.b > 70 && c.r >= c.g && c.g >= c.b;
}
// The Christmas tablecloth's red, the Halloween table's night purple.
bool ClothRed(Rgb c) {
  return c.r > 150 && c.g < 90 && c.b < 100;
}
bool NightPurple(Rgb c) {
  return c.b > c.g + 15 && c.r > c.g + 5 && c.r < 140 && c.b < 160;
}

class SeasonalEndToEnd : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (Shell("command -v xvfb-run").exitCode != 0)
      GTEST_SKIP() << "xvfb-run missing; tools/setup.sh installs it";
    dir = hc::testing::MakeTempDir("hc-seasonal-e2e");
    std::printf("shots in %s\n", dir.c_str());
    fs::create_directories(dir / "data");
  }
  // A player past the tutorial, so the main mode opens with its menu.
  void PastTheTutorial() {
    const nlohmann::json player = {{"IdLastLevel", 4}, {"Money", 600}, {"CounterToCardBonus", 5}};
    std::ofstream(dir / "data" / "MainProfile.json")
        << hc::util::Base64::Encode(nlohmann::json{{"PlayerData", player}}.dump());
  }
  int Run(const std::string& options, const std::string& script) {
    const auto file = dir / "script.txt";
    std::ofstream(file) << script;
    const auto run = Shell(hc::testing::UnderXvfb(std::string(HONEYCOMB_EXE) + " --ads unfilled --language " +
                                                  GetParam() + " --data-dir " + (dir / "data").string() +
                                                  " " + options + " --script " + file.string()));
    last = run.output.substr(0, 3000);
    return run.exitCode;
  }
  std::string Png(const std::string& name) const { return (dir / (name + ".png")).string(); }
  std::string Shoot(const std::string& name) const { return "screenshot " + Png(name) + "\nwait 0.1\n"; }
  std::shared_ptr<Texture> Shot(const std::string& name) {
    auto shot = Texture::FromPng(Png(name));
    EXPECT_TRUE(shot) << name;
    return shot;
  }

  fs::path dir;
  std::string last;
};

TEST_P(SeasonalEndToEnd, BothHolidayMenusStandOverTheirOwnPlaces) {
  ASSERT_EQ(Run("--scene game_halloween_mode",
                "wait-screen ScreenMenuHalloweenMode 40\nwait 1\n" + Shoot("halloween_menu") + "quit\n"),
            0)
      << last;
  ASSERT_EQ(Run("--scene game_christmas_mode",
                "wait-screen ScreenMenuChristmasMode 40\nwait 1\n" + Shoot("christmas_menu") + "quit\n"),
            0)
      << last;
  auto halloween = Shot("halloween_menu");
  auto christmas = Shot("christmas_menu");
  ASSERT_TRUE(halloween && christmas);
  for (const auto& shot : {halloween, christmas})
    EXPECT_GT(Share(*shot, 160, 800, 380, 860, PlayGreen), 0.5) << "play at the bottom";
  // The table's edges beside the cookie, clear of the menu's doors.
  EXPECT_GT(Share(*christmas, 0, 700, 40, 780, ClothRed), 0.3) << "the Christmas tablecloth";
  EXPECT_GT(Share(*halloween, 0, 700, 40, 780, NightPurple), 0.3) << "the Halloween table";
  EXPECT_LT(Share(*halloween, 0, 700, 40, 780, ClothRed), 0.05);
}

TEST_P(SeasonalEndToEnd, AFewStrokesCarveTheHolidayCookieOpen) {
  // On the Halloween table, whose dark tray shows through where dough is gone.
  // The camera zooms in while a finger is down, so the untouched cookie is shot with a finger held
  // on the table above it: both pictures are framed alike.
  const std::string start =
      "wait-screen ScreenMenuHalloweenMode 40\nwait 0.5\nclick ScreenMenuHalloweenMode/playButton\nwait 1\n";
  ASSERT_EQ(
      Run("--scene game_halloween_mode", start + "down 270 900\nwait 1.5\n" + Shoot("whole") + "up\nquit\n"),
      0)
      << last;
  ASSERT_EQ(Run("--scene game_halloween_mode", start +
                                                   "drag 100 500 440 520 0.8\ndrag 100 420 440 440 0.8\n"
                                                   "drag 120 340 420 360 0.8\nwait 0.3\n" +
                                                   Shoot("carved") + "quit\n"),
            0)
      << last;
  auto whole = Shot("whole");
  auto carved = Shot("carved");
  ASSERT_TRUE(whole && carved);
  const double before = Share(*whole, 40, 360, 500, 780, Dough);
  const double after = Share(*carved, 40, 360, 500, 780, Dough);
  EXPECT_GT(before, 0.35) << "an untouched cookie fills the middle of the screen";
  EXPECT_LT(after, before - 0.02) << "the strokes must break visible pieces: " << before << " -> " << after;
}

TEST_P(SeasonalEndToEnd, TheMainMenuAnnouncesTheHolidayInSeasonAndOpensItsDoor) {
  PastTheTutorial();
  // 24 December: the announcement under the day's reward, then the door into the Christmas mode.
  ASSERT_EQ(
      Run("",
          "calendar 2030-12-24\nwait-screen ScreenDailyRewards 40\nwait 0.6\n"
          "click ScreenDailyRewards/claimButton\nwait 1\nwait-screen ScreenMessageChristmasMode 5\n" +
              Shoot("announcement") + "click ScreenMessageChristmasMode/closeButton\nwait 1\n" +
              Shoot("door") + "click SeasonalDoorButton\nwait-screen ScreenMenuChristmasMode 40\nwait 1\n" +
              Shoot("entered") + "quit\n"),
      0)
      << last;
  // 1 July: no announcement comes.
  EXPECT_NE(Run("",
                "calendar 2030-07-01\nwait-screen ScreenMenu 40\nwait 1\nwait-screen "
                "ScreenMessageChristmasMode 2\nquit\n"),
            0)
      << "out of season nothing is announced";
}

INSTANTIATE_TEST_SUITE_P(Languages, SeasonalEndToEnd, ::testing::Values("en", "ja"));

}  // namespace
