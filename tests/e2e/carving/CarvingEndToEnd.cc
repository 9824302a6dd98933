// A second of carving in the real window: the screenshot must show the plate broken open, the
// table showing through where dough used to be.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Shell.h"

namespace {
using hc::engine::Texture;
using hc::testing::Shell;

// Baked dough: light, warm, clearly brighter than the tray and the table.
bool Dough(std::uint32_t rgba) {
  const int r = static_cast<int>(rgba >> 24), g = static_cast<int>((rgba >> 16) & 255),
            b = static_cast<int>((rgba >> 8) & 255);
  return r > 190 && g > 140 && b > 70 && r >= g && g >= b;
}

// Share of dough-coloured pixels over the cookie (the middle of the portrait frame).
double DoughShare(const Texture& shot) {
  int dough = 0, total = 0;
  for (int y = 360; y < 780; y += 2)
    for (int x = 40; x < 500; x += 2, ++total) dough += Dough(shot.PixelAt(x, y));
  return static_cast<double>(dough) / total;
}

// Runs the game with `script` (it ends the run) and shoots the last frame.
std::shared_ptr<Texture> Shoot(const std::string& options, const std::string& name,
                               const std::string& script) {
  const auto dir = hc::testing::MakeTempDir("hc-carving-e2e");
  const auto png = dir / (name + ".png");
  const auto path = dir / (name + ".txt");
  std::ofstream(path) << script;
  const auto run =
      Shell(hc::testing::UnderXvfb(std::string(HONEYCOMB_EXE) + " " + options + " --script " + path.string() +
                                   " --data-dir " + dir.string() + " --screenshot " + png.string()));
  EXPECT_EQ(run.exitCode, 0) << run.output.substr(0, 2000);
  return Texture::FromPng(png);
}

TEST(CarvingEndToEnd, ASecondOfCarvingBreaksThePlateOpen) {
  if (Shell("command -v xvfb-run").exitCode != 0)
    GTEST_SKIP() << "xvfb-run missing; tools/setup.sh installs it";
  // The first loading of a run stands 6 x 1.5 s over the scene while the start interstitial may
  // still load; the shots are taken once it is gone, the second after 1.5 s of carving. The camera
  // zooms in while a finger is down, so the untouched cookie is shot with a finger held on the
  // table above it for as long as the carver carves: both pictures are framed alike.
  const std::string loaded = std::to_string(6 * 1.5 + 1.0);
  auto whole =
      Shoot("--scene game_universal", "whole", "wait " + loaded + "\ndown 270 900\nwait 1.5\nquit\n");
  auto carved =
      Shoot("--scene game_universal --autoplay 1", "carved", "wait " + loaded + "\nwait 1.5\nquit\n");
  ASSERT_TRUE(whole && carved);
  ASSERT_EQ(carved->Width(), 540);
  ASSERT_EQ(carved->Height(), 960);
  const double before = DoughShare(*whole), after = DoughShare(*carved);
  EXPECT_GT(before, 0.35) << "an untouched cookie fills the middle of the screen";
  EXPECT_LT(after, before - 0.03) << "carving must remove visible pieces: " << before << " -> " << after;
}

}  // namespace
