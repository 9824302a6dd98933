// The sticker scene in the real window: the menu shows the sticker to win, Play brings the clock
// over the cookie, and the book shows the whole collection, in English and German.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Shell.h"

namespace {
using hc::engine::Texture;
using hc::testing::Shell;

std::shared_ptr<Texture> Shoot(const std::string& options, const std::string& name,
                               const std::string& script) {
  const auto dir = hc::testing::MakeTempDir("hc-sticker-e2e");
  const auto png = dir / (name + ".png");
  const auto path = dir / (name + ".txt");
  std::ofstream(path) << script;
  const auto run = Shell(hc::testing::UnderXvfb(
      std::string(HONEYCOMB_EXE) + " --scene game_sticker_mode --ads off " + options + " --script " +
      path.string() + " --data-dir " + dir.string() + " --screenshot " + png.string()));
  EXPECT_EQ(run.exitCode, 0) << run.output.substr(0, 2000);
  return Texture::FromPng(png);
}

int R(std::uint32_t c) {
  return static_cast<int>(c >> 24);
}
int G(std::uint32_t c) {
  return static_cast<int>((c >> 16) & 255);
}
int B(std::uint32_t c) {
  return static_cast<int>((c >> 8) & 255);
}

// Share of pixels in a box that `match`.
template <class F>
double Share(const Texture& shot, int x0, int y0, int x1, int y1, F match) {
  int hit = 0, total = 0;
  for (int y = y0; y < y1; y += 2)
    for (int x = x0; x < x1; x += 2, ++total) hit += match(shot.PixelAt(x, y));
  return total ? static_cast<double>(hit) / total : 0.0;
}

bool StickerOrange(std::uint32_t c) {
  return R(c) > 190 && G(c) > 100 && G(c) < 185 && B(c) < 120;
}
bool Cream(std::uint32_t c) {
  return R(c) > 235 && G(c) > 225 && B(c) > 200;
}
bool PillBrown(std::uint32_t c) {
  return R(c) < 110 && G(c) < 70 && B(c) < 50;
}

constexpr const char* kWaitForMenu = "wait 12\n";

TEST(StickerEndToEnd, MenuShowsTheStickerToWinInBothLanguages) {
  if (Shell("command -v xvfb-run").exitCode != 0)
    GTEST_SKIP() << "xvfb-run missing; tools/setup.sh installs it";
  for (const char* language : {"en", "de"}) {
    SCOPED_TRACE(language);
    auto shot = Shoot(std::string("--language ") + language, std::string("menu_") + language,
                      std::string(kWaitForMenu) + "quit\n");
    ASSERT_NE(shot, nullptr);
    // The first sticker (the cat) sits in the card's upper half, on the cream card.
    EXPECT_GT(Share(*shot, 200, 300, 340, 440, StickerOrange), 0.3);
    EXPECT_GT(Share(*shot, 70, 200, 120, 700, Cream), 0.8);
  }
}

TEST(StickerEndToEnd, PlayPutsTheClockOverTheCookie) {
  if (Shell("command -v xvfb-run").exitCode != 0)
    GTEST_SKIP() << "xvfb-run missing; tools/setup.sh installs it";
  auto shot = Shoot("", "play",
                    std::string(kWaitForMenu) + "click ScreenMenuStickerMode/playButton\nwait 1.5\nquit\n");
  ASSERT_NE(shot, nullptr);
  EXPECT_GT(Share(*shot, 200, 160, 340, 190, PillBrown), 0.4) << "the clock's pill";
  EXPECT_LT(Share(*shot, 70, 200, 120, 700, Cream), 0.05) << "the menu card is gone";
}

TEST(StickerEndToEnd, BookShowsTheCollection) {
  if (Shell("command -v xvfb-run").exitCode != 0)
    GTEST_SKIP() << "xvfb-run missing; tools/setup.sh installs it";
  auto shot = Shoot("--language de", "book",
                    std::string(kWaitForMenu) + "click ScreenMenuStickerMode/bookButton\nwait 1\nquit\n");
  ASSERT_NE(shot, nullptr);
  // Five rows of stickers on the card: each row band holds far more than the plain cream.
  for (int row = 0; row < 5; ++row) {
    SCOPED_TRACE(row);
    const int y = 245 + row * 115;
    EXPECT_LT(Share(*shot, 70, y, 470, y + 60, Cream), 0.7);
  }
}

}  // namespace
