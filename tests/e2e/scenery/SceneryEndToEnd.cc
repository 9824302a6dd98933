// The skins, the locations and the card bonus as the player sees them in the real window: a
// contact sheet of a cookie in every skin and one of every location (both drawn by the game), the
// card draw halfway through turning its first card, and the new-location screen. The shots stay
// in the test's folder, named in the output, for a look by eye.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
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
  double r = 0, g = 0, b = 0;
  double Luma() const { return 0.299 * r + 0.587 * g + 0.114 * b; }
};
Rgb At(const Texture& shot, int x, int y) {
  const std::uint32_t p = shot.PixelAt(x, y);
  return {static_cast<double>(p >> 24), static_cast<double>((p >> 16) & 255),
          static_cast<double>((p >> 8) & 255)};
}
double Distance(Rgb a, Rgb b) {
  return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}
// Pixels of a box (from the top left), every second one.
std::vector<Rgb> Box(const Texture& shot, int x0, int y0, int x1, int y1) {
  std::vector<Rgb> out;
  for (int y = y0; y < y1; y += 2)
    for (int x = x0; x < x1; x += 2) out.push_back(At(shot, x, y));
  return out;
}
Rgb Mean(const std::vector<Rgb>& pixels) {
  Rgb m;
  for (const Rgb& p : pixels) {
    m.r += p.r;
    m.g += p.g;
    m.b += p.b;
  }
  const double n = std::max<double>(1.0, static_cast<double>(pixels.size()));
  return {m.r / n, m.g / n, m.b / n};
}
template <class F>
double Share(const std::vector<Rgb>& pixels, F match) {
  const auto n = std::count_if(pixels.begin(), pixels.end(), match);
  return pixels.empty() ? 0.0 : static_cast<double>(n) / static_cast<double>(pixels.size());
}
// The smallest distance between any two of `values`, and which two.
double Closest(const std::vector<std::vector<double>>& values, int& a, int& b) {
  double best = 1e9;
  for (size_t i = 0; i < values.size(); ++i)
    for (size_t j = i + 1; j < values.size(); ++j) {
      double d = 0;
      for (size_t k = 0; k < values[i].size(); ++k)
        d += (values[i][k] - values[j][k]) * (values[i][k] - values[j][k]);
      if (std::sqrt(d) < best) {
        best = std::sqrt(d);
        a = static_cast<int>(i);
        b = static_cast<int>(j);
      }
    }
  return best;
}

class SceneryEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    if (Shell("command -v xvfb-run").exitCode != 0)
      GTEST_SKIP() << "xvfb-run missing; tools/setup.sh installs it";
    dir = hc::testing::MakeTempDir("hc-scenery-e2e");
    std::printf("shots in %s\n", dir.c_str());
  }
  // Runs the game in a window of the virtual screen, which is made large enough for it.
  void Run(const std::string& options, const std::string& script = "", const std::string& env = "",
           const std::string& screen = "1280x1024") {
    const auto file = dir / "script.txt";
    std::ofstream(file) << script;
    const std::string command = env + " xvfb-run -a -s \"-screen 0 " + screen + "x24\" " + HONEYCOMB_EXE +
                                " " + options + " --data-dir " + (dir / "data").string() +
                                (script.empty() ? "" : " --script " + file.string());
    const auto run = Shell(command);
    ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 3000);
  }
  std::shared_ptr<Texture> Shot(const std::string& name) {
    auto shot = Texture::FromPng(Png(name));
    EXPECT_TRUE(shot) << name;
    return shot;
  }
  std::string Png(const std::string& name) const { return (dir / (name + ".png")).string(); }
  // A profile past the tutorial, as the game would read it (what it leaves out keeps its default).
  void Profile(const nlohmann::json& player) {
    fs::create_directories(dir / "data");
    const std::string text = nlohmann::json{{"PlayerData", player}}.dump();
    std::ofstream(dir / "data" / "MainProfile.json") << Base64(text);
  }
  // A copy of the content whose levels are won by the first strokes, so a script can win one.
  std::string EasyContent() {
    const fs::path content = dir / "content";
    fs::copy(hc::engine::FileSystem::ContentDir(), content, fs::copy_options::recursive);
    std::ifstream in(content / "levels" / "LevelConfig.json");
    nlohmann::json levels = nlohmann::json::parse(in);
    for (auto& level : levels["_levelsData"]) level["_winPercent"] = 3.0;
    std::ofstream(content / "levels" / "LevelConfig.json") << levels.dump(1);
    return "HONEYCOMB_CONTENT_DIR=" + content.string();
  }
  static std::string Base64(const std::string& text) {
    static const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    int value = 0, bits = -6;
    for (unsigned char c : text) {
      value = (value << 8) + c;
      bits += 8;
      while (bits >= 0) {
        out.push_back(kAlphabet[(value >> bits) & 0x3F]);
        bits -= 6;
      }
    }
    if (bits > -6) out.push_back(kAlphabet[((value << 8) >> (bits + 8)) & 0x3F]);
    while (out.size() % 4) out.push_back('=');
    return out;
  }

  fs::path dir;
};

TEST_F(SceneryEndToEnd, EverySkinOnACookieLooksItsOwnAndKeepsTheFigureOutlineDark) {
  Run("--scene skins_sheet --width 720 --height 1280 --frames 30 --screenshot " + Png("skins_sheet"), "", "",
      "720x1280");
  auto sheet = Shot("skins_sheet");
  ASSERT_TRUE(sheet);
  ASSERT_EQ(sheet->Width(), 720);
  const int w = 240, h = 1280 / 3;
  std::vector<std::vector<double>> looks;
  for (int cell = 0; cell < 9; ++cell) {
    SCOPED_TRACE(cell);
    const int x0 = (cell % 3) * w, y0 = (cell / 3) * h;
    // The cookie fills the middle of its view.
    const auto cookie = Box(*sheet, x0 + 50, y0 + 150, x0 + 190, y0 + 300);
    const Rgb mean = Mean(cookie);
    std::vector<double> lumas;
    for (const Rgb& p : cookie) lumas.push_back(p.Luma());
    std::sort(lumas.begin(), lumas.end());
    const double dark = lumas[lumas.size() / 20], middle = lumas[lumas.size() / 2];
    EXPECT_LT(dark, middle * 0.8) << "the pressed outline is the darkest line on the cookie";
    looks.push_back({mean.r, mean.g, mean.b, middle - dark});
  }
  int a = 0, b = 0;
  EXPECT_GT(Closest(looks, a, b), 12.0) << "skins " << a << " and " << b << " look alike";
}

TEST_F(SceneryEndToEnd, EveryLocationHasATableAndAWallOfItsOwn) {
  Run("--scene locations_sheet --width 720 --height 1280 --frames 90 --screenshot " + Png("locations_sheet"),
      "", "", "720x1280");
  auto sheet = Shot("locations_sheet");
  ASSERT_TRUE(sheet);
  const int w = 180, h = 320;
  std::vector<std::vector<double>> looks;
  for (int cell = 0; cell < 14; ++cell) {
    SCOPED_TRACE(cell);
    const int x0 = (cell % 4) * w, y0 = (cell / 4) * h;
    const Rgb wall = Mean(Box(*sheet, x0 + 10, y0 + 8, x0 + w - 10, y0 + 60));
    const Rgb table = Mean(Box(*sheet, x0 + 4, y0 + h - 40, x0 + w - 4, y0 + h - 8));
    EXPECT_GT(Distance(wall, table), 20.0) << "the wall stands out from the table";
    looks.push_back({wall.r, wall.g, wall.b, table.r, table.g, table.b});
  }
  int a = 0, b = 0;
  EXPECT_GT(Closest(looks, a, b), 40.0) << "locations " << a << " and " << b << " look alike";
}

TEST_F(SceneryEndToEnd, TheCardDrawTurnsThePickedCardWhileTheOthersStayFaceDown) {
  Profile({{"IdLastLevel", 5}, {"CounterToCardBonus", 0}});
  Run("", "wait-screen ScreenCardBonus 60\nwait 1\nclick ScreenCardBonus/card1\nwait 0.33\nscreenshot " +
              Png("cards_reveal") + "\nwait 1.5\nscreenshot " + Png("cards_second") +
              "\nclick ScreenCardBonus/nextButton\nwait 2.5\nscreenshot " + Png("cards_summary") +
              "\nquit\n");
  auto reveal = Shot("cards_reveal");
  ASSERT_TRUE(reveal);
  ASSERT_EQ(reveal->Width(), 540);
  const auto orange = [](const Rgb& c) { return c.r > 200 && c.g > 120 && c.g < 215 && c.b < 110; };
  const auto light = [](const Rgb& c) { return c.r > 215 && c.g > 200 && c.b > 150; };
  // Cards at 225 reference units apart, 0.75 pixels each, centred 60 units above the middle.
  const int y = 480 - 45, half = 60;
  const auto card = [&](int x) { return Box(*reveal, x - half, y - half, x + half, y + half); };
  EXPECT_GT(Share(card(270 - 169), orange), 0.4) << "the left card is face down";
  EXPECT_GT(Share(card(270 + 169), orange), 0.4) << "the right card is face down";
  EXPECT_GT(Share(card(270), light), 0.3) << "the picked card shows its prize";
  EXPECT_TRUE(Shot("cards_second"));
  EXPECT_TRUE(Shot("cards_summary"));
}

TEST_F(SceneryEndToEnd, TheWinThatReachesTheNextLocationShowsItsPicture) {
  Profile({{"IdLastLevel", 5},
           {"LocationData", {{"CurrentTypeVisual", 1}, {"UnlockTypeVisual", {1}}, {"CountToUnlock", 2}}}});
  // The visit opens with the menu, the first day's reward over it.
  Run("",
      // The visit opens with the menu and the first day's reward.
      "wait-screen ScreenDailyRewards 60\nclick ScreenDailyRewards/claimButton\nwait 0.6\n"
      "click ScreenMenu/playButton\nwait-screen ScreenGame 20\nwait 0.5\n"
      "drag 100 480 440 480 1.0\ndrag 100 520 440 520 1.0\n"
      "wait-screen ScreenUnlockWallpaper 20\nwait 1.5\nscreenshot " +
          Png("new_location") + "\nquit\n",
      EasyContent());
  auto shot = Shot("new_location");
  ASSERT_TRUE(shot);
  // The picture (a picnic: red gingham under a blue sky) in its frame in the middle of the card.
  const auto red = [](const Rgb& c) { return c.r > 150 && c.g < 110 && c.b < 110; };
  const auto sky = [](const Rgb& c) { return c.b > 170 && c.r < 190 && c.b > c.r + 20; };
  EXPECT_GT(Share(Box(*shot, 200, 560, 340, 640), red), 0.15) << "the cloth";
  EXPECT_GT(Share(Box(*shot, 200, 275, 340, 300), sky), 0.3) << "the sky";
}

}  // namespace
