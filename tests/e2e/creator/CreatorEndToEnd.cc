// The cookie creator in the real window, in English and German: the shape, figure and plate
// steps over the table, the completion screen with the photographed design, and the creator menu
// whose grid shows the saved designs' icons. Every step's picture is kept in the run's folder
// (HC_E2E_KEEP names a folder to copy them to).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Shell.h"

namespace {
using hc::engine::Texture;
using hc::testing::Shell;
namespace fs = std::filesystem;

int R(std::uint32_t c) {
  return static_cast<int>(c >> 24);
}
int G(std::uint32_t c) {
  return static_cast<int>((c >> 16) & 255);
}
int B(std::uint32_t c) {
  return static_cast<int>((c >> 8) & 255);
}

template <class F>
double Share(const Texture& shot, int x0, int y0, int x1, int y1, F match) {
  int hit = 0, total = 0;
  for (int y = y0; y < y1; y += 2)
    for (int x = x0; x < x1; x += 2, ++total) hit += match(shot.PixelAt(x, y));
  return total ? static_cast<double>(hit) / total : 0.0;
}

bool Cream(std::uint32_t c) {
  return R(c) > 235 && G(c) > 225 && B(c) > 200;
}
bool SelectionGreen(std::uint32_t c) {
  return G(c) > 170 && R(c) < 150 && B(c) < 120;
}
// The design's colours stand out from the dark tray under it.
bool Bright(std::uint32_t c) {
  return R(c) + G(c) + B(c) > 330;
}
// Anything but the menu card's cream: a drawn icon.
bool NotCream(std::uint32_t c) {
  return !Cream(c);
}

// One pass through the creator: two designs saved, then the menu with both icons.
constexpr const char* kScript =
    "wait-screen ScreenSelectBaseCookie 15\nwait 1.5\nscreenshot {dir}/1_base.png\nwait 0.2\n"
    "click ScreenSelectBaseCookie/select5Button\nwait 0.6\nscreenshot {dir}/2_base_heart.png\nwait 0.2\n"
    "click ScreenSelectBaseCookie/nextButton\nwait-screen ScreenSelectCenterBackCookie 5\n"
    "click ScreenSelectCenterBackCookie/select3Button\nwait 0.6\nscreenshot {dir}/3_center.png\nwait 0.2\n"
    "click ScreenSelectCenterBackCookie/nextButton\nwait-screen ScreenSelectMainBackCookie 5\n"
    "click ScreenSelectMainBackCookie/select4Button\nwait 0.6\nscreenshot {dir}/4_main.png\nwait 0.2\n"
    "click ScreenSelectMainBackCookie/nextButton\nwait 0.8\nscreenshot {dir}/5_saved.png\nwait 0.2\n"
    "wait-screen ScreenCompleteCreateCookie 6\nwait 2.5\nscreenshot {dir}/6_complete.png\nwait 0.2\n"
    "click ScreenCompleteCreateCookie/menuButton\nwait-screen ScreenMenuCreatorCookieMode 15\nwait 1\n"
    "click ScreenMenuCreatorCookieMode/createButton\nwait-screen ScreenSelectBaseCookie 5\nwait 1.2\n"
    "click ScreenSelectBaseCookie/select4Button\nwait 0.3\nclick ScreenSelectBaseCookie/nextButton\n"
    "wait-screen ScreenSelectCenterBackCookie 5\nclick ScreenSelectCenterBackCookie/select2Button\nwait 0.3\n"
    "click ScreenSelectCenterBackCookie/nextButton\nwait-screen ScreenSelectMainBackCookie 5\n"
    "click ScreenSelectMainBackCookie/select3Button\nwait 0.3\nclick ScreenSelectMainBackCookie/nextButton\n"
    "wait-screen ScreenCompleteCreateCookie 6\nwait 2.5\nclick ScreenCompleteCreateCookie/menuButton\n"
    "wait-screen ScreenMenuCreatorCookieMode 15\nwait 1.5\nscreenshot {dir}/7_menu.png\nwait 0.2\n"
    "click ScreenMenuCreatorCookieMode/design1Button\nwait 2\nscreenshot {dir}/8_carve.png\nwait 0.2\nquit\n";

fs::path RunCreator(const std::string& language) {
  const fs::path dir = hc::testing::MakeTempDir(("hc-creator-e2e-" + language).c_str());
  std::string script = kScript;
  for (std::size_t at; (at = script.find("{dir}")) != std::string::npos;) script.replace(at, 5, dir.string());
  std::ofstream(dir / "script.txt") << script;
  const auto run = Shell(hc::testing::UnderXvfb(
      std::string(HONEYCOMB_EXE) +
      " --scene game_creator_cookie_mode --ads off --width 540 --height 960 --language " + language +
      " --script " + (dir / "script.txt").string() + " --data-dir " + (dir / "data").string()));
  EXPECT_EQ(run.exitCode, 0) << run.output.substr(0, 2000);
  if (const char* keep = std::getenv("HC_E2E_KEEP")) {
    const fs::path to = fs::path(keep) / language;
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.path().extension() == ".png")
        fs::copy_file(entry.path(), to / entry.path().filename(), fs::copy_options::overwrite_existing);
  }
  return dir;
}

TEST(CreatorEndToEnd, EveryStepOverTheTableAndTheMenuWithTheSavedIcons) {
  if (Shell("command -v xvfb-run").exitCode != 0)
    GTEST_SKIP() << "xvfb-run missing; tools/setup.sh installs it";
  for (const char* language : {"en", "de"}) {
    SCOPED_TRACE(language);
    const fs::path dir = RunCreator(language);
    for (const char* step : {"1_base", "3_center", "4_main"}) {
      SCOPED_TRACE(step);
      auto shot = Texture::FromPng(dir / (std::string(step) + ".png"));
      ASSERT_NE(shot, nullptr);
      ASSERT_EQ(shot->Width(), 540);
      // The choice panel across the bottom, and the chosen element's green mark in its grid.
      EXPECT_GT(Share(*shot, 30, 600, 60, 900, Cream), 0.7);
      EXPECT_GT(Share(*shot, 20, 560, 520, 850, SelectionGreen), 0.01);
      // The design itself above the panel.
      EXPECT_GT(Share(*shot, 170, 250, 370, 450, Bright), 0.3);
    }
    auto complete = Texture::FromPng(dir / "6_complete.png");
    ASSERT_NE(complete, nullptr);
    // The photographed design in the middle of the card.
    EXPECT_GT(Share(*complete, 200, 320, 340, 460, NotCream), 0.6);

    auto menu = Texture::FromPng(dir / "7_menu.png");
    ASSERT_NE(menu, nullptr);
    // Both cells of the first row hold an icon; the create cell's plus follows in the second.
    EXPECT_GT(Share(*menu, 100, 300, 220, 400, NotCream), 0.5) << "first icon";
    EXPECT_GT(Share(*menu, 320, 300, 440, 400, NotCream), 0.5) << "second icon";
    EXPECT_LT(Share(*menu, 100, 500, 220, 620, NotCream), 0.3) << "the create cell is mostly card";

    auto carve = Texture::FromPng(dir / "8_carve.png");
    ASSERT_NE(carve, nullptr);
    EXPECT_LT(Share(*carve, 30, 600, 60, 900, Cream), 0.1) << "no panel over the carve";
  }
}

}  // namespace
