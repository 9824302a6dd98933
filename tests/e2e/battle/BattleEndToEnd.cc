// The battle as a player sees it in the real window, in English, Russian and Japanese: the split
// screen mid-race with both cookies and the opponent carving its own, the loss and the opponent
// search that follows it, the win with its bonus strip and the next battle's offer. The runs are
// scripts, so every button they press by name must be there and pressable, or the run fails.
// The shots stay in the test's folder (printed) for a look.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/FileSystem.h"
#include "engine/render/Texture.h"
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
  const std::uint32_t p = shot.PixelAt(x, y);
  return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255)};
}
// Baked dough, as the cookie's pieces show it (light, warm).
bool Dough(Rgb c) {
  return c.r > 190 && c.g > 140 && c.b > 70 && c.r >= c.g && c.g >= c.b;
}
bool CardCream(Rgb c) {
  return c.r > 240 && c.g > 225 && c.b > 190;
}
bool PillGreen(Rgb c) {
  return c.g > 150 && c.r < 170 && c.b < 120 && c.g > c.r + 30;
}
bool VideoBlue(Rgb c) {
  return c.b > 180 && c.r < 140 && c.g > 120 && c.b > c.g;
}
bool RobotBlue(Rgb c) {
  return c.b > 200 && c.r < 130 && c.g > 120 && c.g < 200;
}
// Share of the pixels of a box that changed clearly between two shots.
double Changed(const Texture& a, const Texture& b, int x0, int y0, int x1, int y1) {
  int n = 0, total = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x, ++total) {
      const Rgb p = At(a, x, y), q = At(b, x, y);
      n += std::abs(p.r - q.r) > 40 || std::abs(p.g - q.g) > 40 || std::abs(p.b - q.b) > 40;
    }
  return total ? static_cast<double>(n) / total : 0.0;
}
// Share of the pixels of a box (x0..x1, rows y0..y1 from the top) that match.
double Share(const Texture& shot, int x0, int y0, int x1, int y1, bool (*match)(Rgb)) {
  int n = 0, total = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x, ++total) n += match(At(shot, x, y));
  return total ? static_cast<double>(n) / total : 0.0;
}

class BattleEndToEnd : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (Shell("command -v xvfb-run").exitCode != 0)
      GTEST_SKIP() << "xvfb-run missing; tools/setup.sh installs it";
    dir = hc::testing::MakeTempDir("hc-battle-e2e");
    std::printf("shots in %s\n", dir.c_str());
  }
  // The shots stay; the copies of the content and the runs' data go.
  void TearDown() override {
    std::error_code ec;
    for (const fs::path& copy : leftovers) fs::remove_all(copy, ec);
  }
  // The game's content with `patch` applied to the battle's files, in the test's folder.
  std::string Content(const std::string& name, float winPercent, float botSeconds) {
    const fs::path content = dir / name;
    leftovers.push_back(content);
    fs::copy(hc::engine::FileSystem::ContentDir(), content, fs::copy_options::recursive);
    auto edit = [&](const char* file, auto&& change) {
      std::ifstream in(content / "battle" / file);
      nlohmann::json j = nlohmann::json::parse(in);
      change(j);
      std::ofstream(content / "battle" / file) << j.dump(1);
    };
    edit("LevelConfig.json", [&](nlohmann::json& j) {
      for (auto& level : j["_levelsData"]) level["_winPercent"] = winPercent;
    });
    edit("BattleConfig.json", [&](nlohmann::json& j) {
      for (auto& tier : j["_battleBotDataset"]) {
        tier["_timeLevelBot"] = {botSeconds, botSeconds};
        tier["_chanceFailBot"] = {0.0, 0.0};
      }
    });
    return "HONEYCOMB_CONTENT_DIR=" + content.string() + " ";
  }
  // The battle scene at once, without house ads over it, in the language under test.
  void Run(const std::string& env, const std::string& name, const std::string& script,
           const std::string& window = "") {
    const auto file = dir / (name + ".txt");
    std::ofstream(file) << script;
    leftovers.push_back(dir / name);
    const std::string command =
        env + hc::testing::UnderXvfb(std::string(HONEYCOMB_EXE) +
                                     " --ads unfilled --scene game_battle_mode --language " + GetParam() +
                                     " --data-dir " + (dir / name).string() + " --script " + file.string() +
                                     window);
    const auto run = Shell(command);
    ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 3000);
  }
  std::shared_ptr<Texture> Shot(const std::string& name, int width = 540, int height = 960) {
    auto shot = Texture::FromPng(Png(name));
    EXPECT_TRUE(shot) << name;
    if (shot) {
      EXPECT_EQ(shot->Width(), width);
      EXPECT_EQ(shot->Height(), height);
    }
    return shot;
  }
  std::string Png(const std::string& name) const {
    return (dir / (name + "_" + GetParam() + ".png")).string();
  }

  fs::path dir;
  std::vector<fs::path> leftovers;
};

// The opponent's band is the top 30 % (288 rows at 540 x 960); the player's view is below it.
TEST_P(BattleEndToEnd, MidRaceBothCookiesShowAndTheOpponentCarvesItsOwn) {
  // The shots of the race: as it starts, and ten seconds in.
  Run("", "race",
      "wait-screen ScreenMenuBattleMode 90\nwait 1.2\nscreenshot " + Png("countdown") +
          "\nwait 2.4\nscreenshot " + Png("start") + "\nwait 10\nscreenshot " + Png("race") + "\nquit\n");
  auto countdown = Shot("countdown");
  auto start = Shot("start");
  auto race = Shot("race");
  ASSERT_TRUE(countdown && start && race);
  EXPECT_GT(Share(*countdown, 210, 520, 330, 640, CardCream), 0.3) << "the countdown's disc";
  // Both cookies whole at the start, the player's in the middle of its view.
  EXPECT_GT(Share(*start, 120, 520, 420, 820, Dough), 0.4) << "the player's cookie";
  EXPECT_GT(Share(*start, 290, 110, 390, 200, Dough), 0.4) << "the opponent's cookie in its band";
  // Ten seconds later the opponent's cookie and needle have moved, the player's cookie not.
  const double opponent = Changed(*start, *race, 200, 80, 450, 285);
  const double player = Changed(*start, *race, 120, 520, 420, 820);
  EXPECT_GT(opponent, 0.04) << "the opponent carves its own cookie";
  EXPECT_LT(player, 0.01) << "the player's cookie is the player's";
  EXPECT_GT(Share(*race, 30, 190, 60, 230, RobotBlue), 0.2) << "the opponent's portrait on its card";
}

// Side by side on a wide window (1000 x 560): the player's half on the left, the opponent's on
// the right, each showing its cookie in the middle of the half under its name card. (That each
// cookie lies whole in its half is pinned piece by piece by the headless flow.)
TEST_P(BattleEndToEnd, SideBySideEachHalfShowsItsCookie) {
  Run("", "wide",
      "wait-screen ScreenMenuBattleMode 90\nwait 3.6\nscreenshot " + Png("wide") + "\nwait 0.1\nquit\n",
      " --width 1000 --height 560");
  auto wide = Shot("wide", 1000, 560);
  ASSERT_TRUE(wide);
  EXPECT_GT(Share(*wide, 150, 250, 350, 400, Dough), 0.4) << "the player's cookie in the left half";
  EXPECT_GT(Share(*wide, 650, 250, 850, 400, Dough), 0.4) << "the opponent's cookie in the right half";
  EXPECT_GT(Share(*wide, 528, 86, 548, 96, RobotBlue), 0.2) << "the opponent's card over its half";
}

TEST_P(BattleEndToEnd, ALostRaceOffersAnotherBattleWhoseSearchAnnouncesTheOpponent) {
  Run(Content("fast", 90.0f, 8.0f), "loss",
      "wait-screen ScreenGameBattleMode 90\nwait-screen ScreenFailBattleMode 90\nwait 3\nscreenshot " +
          Png("fail") +
          "\nframes 2\nclick ScreenFailBattleMode/restartButton\nwait-screen ScreenFoundBot 5\nwait 1.5\n"
          "screenshot " +
          Png("search") + "\nwait 4.3\nscreenshot " + Png("found") + "\nquit\n");
  auto fail = Shot("fail");
  auto search = Shot("search");
  auto found = Shot("found");
  ASSERT_TRUE(fail && search && found);
  EXPECT_GT(Share(*fail, 90, 450, 450, 500, CardCream), 0.3) << "the card";
  EXPECT_GT(Share(*fail, 140, 530, 400, 590, PillGreen), 0.3) << "another battle for a ticket";
  // The two cards of the search, the player's and the searching one, then the opponent's.
  EXPECT_GT(Share(*search, 60, 360, 230, 610, CardCream), 0.4) << "the player's card";
  EXPECT_GT(Share(*search, 310, 360, 480, 610, CardCream), 0.4) << "the searching card";
  EXPECT_LT(Share(*search, 340, 390, 450, 500, RobotBlue), 0.05) << "no opponent yet";
  EXPECT_GT(Share(*found, 340, 390, 450, 500, RobotBlue), 0.2) << "the opponent's portrait";
}

TEST_P(BattleEndToEnd, AWonRaceShowsTheRatingAndItsBonusThenTheNextBattle) {
  // The player's first stroke, below the figure, wins; the opponent barely moves meanwhile.
  Run(Content("easy", 1.0f, 3000.0f), "win",
      "wait-screen ScreenGameBattleMode 90\nwait-screen ScreenMenuBattleMode 10\nwait 3.6\n"
      "drag 90 115 450 115 2.0\nwait-screen ScreenWinBattleMode 10\nwait 2.6\nscreenshot " +
          Png("win") +
          "\nframes 2\nclick ScreenWinBattleMode/nextLevelButton\nwait-screen ScreenNewBattleMode 5\n"
          "wait 0.6\nscreenshot " +
          Png("new") + "\nquit\n");
  auto win = Shot("win");
  auto next = Shot("new");
  ASSERT_TRUE(win && next);
  EXPECT_GT(Share(*win, 330, 440, 450, 500, CardCream), 0.5) << "the card";
  EXPECT_GT(Share(*win, 232, 532, 308, 565, PillGreen), 0.5) << "the x5 zone of the strip";
  EXPECT_GT(Share(*win, 140, 650, 400, 700, VideoBlue), 0.3) << "the bonus video";
  EXPECT_GT(Share(*next, 140, 530, 400, 590, PillGreen), 0.3) << "another battle for a ticket";
}

INSTANTIATE_TEST_SUITE_P(Languages, BattleEndToEnd, ::testing::Values("en", "ru", "ja"));

}  // namespace
