// The menu's screens as a player sees them in the real window, in English, Russian and Japanese:
// the day's calendar, the menu, the settings, and each page of the shop, a needle bought with its
// roulette and fireworks. The runs are scripts, so every button pressed by name must be there and
// pressable. The shots stay in the test's folder (printed) to be looked at.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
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
  const std::uint32_t p = shot.PixelAt(x, y);
  return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255)};
}
// Share of the pixels of a box (pixels from the top left) that match.
template <class F>
double Share(const Texture& shot, int x0, int y0, int x1, int y1, F match) {
  int n = 0, total = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x, ++total) n += match(At(shot, x, y));
  return total ? static_cast<double>(n) / total : 0.0;
}
bool PillGreen(Rgb c) {
  return c.g > 150 && c.r < 170 && c.b < 120 && c.g > c.r + 30;
}
bool Honey(Rgb c) {
  return c.r > 230 && c.g > 110 && c.g < 215 && c.b < 110;
}
// The 3D view's clear colour, a warm cream.
bool ViewCream(Rgb c) {
  return c.r > 245 && c.g > 225 && c.g < 245 && c.b > 180 && c.b < 215;
}
bool CardCream(Rgb c) {
  return c.r > 240 && c.g > 225 && c.b > 190;
}

// The 540 x 960 window: canvas units times 0.75. The shop's 3D window, inside its frame.
constexpr int kViewLeft = 60, kViewTop = 116, kViewRight = 480, kViewBottom = 312;

class MenuEndToEnd : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (Shell("command -v xvfb-run").exitCode != 0)
      GTEST_SKIP() << "xvfb-run missing; tools/setup.sh installs it";
    dir = hc::testing::MakeTempDir("hc-menu-e2e");
    std::printf("shots in %s\n", dir.c_str());
    // Past the tutorial, with coins for a needle; the card draw is a few wins away.
    fs::create_directories(dir / "data");
    const nlohmann::json player = {{"IdLastLevel", 4}, {"Money", 6000}, {"CounterToCardBonus", 5}};
    std::ofstream(dir / "data" / "MainProfile.json")
        << hc::util::Base64::Encode(nlohmann::json{{"PlayerData", player}}.dump());
  }
  void Run(const std::string& script) {
    const auto file = dir / "script.txt";
    std::ofstream(file) << script;
    // No house ads: the start interstitial would cover the menu.
    const auto run = Shell(hc::testing::UnderXvfb(std::string(HONEYCOMB_EXE) + " --ads unfilled --language " +
                                                  GetParam() + " --data-dir " + (dir / "data").string() +
                                                  " --script " + file.string()));
    ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 3000);
  }
  std::string Png(const std::string& name) const { return (dir / (name + ".png")).string(); }
  std::string Shoot(const std::string& name) const { return "screenshot " + Png(name) + "\nwait 0.1\n"; }
  std::shared_ptr<Texture> Shot(const std::string& name) {
    auto shot = Texture::FromPng(Png(name));
    EXPECT_TRUE(shot) << name;
    return shot;
  }

  fs::path dir;
};

TEST_P(MenuEndToEnd, TheMenuItsPopupsAndEveryShopPageLookAsTheyShould) {
  Run("wait-screen ScreenDailyRewards 40\nwait 0.6\n" + Shoot("daily") +
      "click ScreenDailyRewards/claimButton\nwait 0.8\nwait-screen ScreenMenu 5\nwait 1\n" + Shoot("menu") +
      "click ScreenTop/settingButton\nwait-screen ScreenSetting 5\nwait 0.5\n" + Shoot("settings") +
      "click ScreenSetting/closeButton\nwait 0.6\nclick ScreenMenu/shopToolButton\nwait-screen "
      "ScreenShopTools 5\n"
      "wait 1\n" +
      Shoot("shop_special") + "click ScreenShopTools/toolsTab\nwait 0.6\n" + Shoot("shop_tools") +
      "click ScreenShopTools/buyButton\nwait 1.2\n" + Shoot("shop_roulette") + "wait 2.6\n" +
      Shoot("shop_won") + "click ScreenShopTools/skinsTab\nwait 0.6\n" + Shoot("shop_skins") +
      "click ScreenShopTools/wallpapersTab\nwait 0.6\n" + Shoot("shop_places") +
      "click ScreenShopTools/closeButton\nwait 0.8\nclick ScreenMenu/playButton\nwait-screen ScreenGame "
      "5\nquit\n");

  auto daily = Shot("daily");
  auto menu = Shot("menu");
  auto settings = Shot("settings");
  ASSERT_TRUE(daily && menu && settings);
  EXPECT_GT(Share(*daily, 130, 150, 410, 250, CardCream), 0.3) << "the calendar's first row of days";
  EXPECT_GT(Share(*daily, 170, 750, 370, 800, PillGreen), 0.4) << "the claim button";
  EXPECT_GT(Share(*menu, 160, 140, 380, 200, Honey), 0.3) << "the level's ribbon";
  EXPECT_GT(Share(*menu, 140, 820, 400, 880, PillGreen), 0.5) << "play";
  EXPECT_GT(Share(*settings, 370, 300, 440, 560, PillGreen), 0.1) << "the switches, on";

  for (const char* page : {"shop_special", "shop_tools", "shop_won", "shop_skins"}) {
    SCOPED_TRACE(page);
    auto shot = Shot(page);
    ASSERT_TRUE(shot);
    const double cream = Share(*shot, kViewLeft, kViewTop, kViewRight, kViewBottom, ViewCream);
    EXPECT_GT(cream, 0.5) << "the 3D view draws in the shop's window";
    EXPECT_LT(cream, 0.995) << "with a needle or a cookie in it";
  }
  // The cookie fills the middle of the view; the places' page shows the place itself.
  auto skins = Shot("shop_skins");
  auto places = Shot("shop_places");
  ASSERT_TRUE(skins && places);
  EXPECT_LT(Share(*skins, 230, 180, 310, 250, ViewCream), 0.1);
  EXPECT_LT(Share(*places, kViewLeft, kViewTop, kViewRight, kViewBottom, ViewCream), 0.2);
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuEndToEnd, ::testing::Values("en", "ru", "ja"));

}  // namespace
