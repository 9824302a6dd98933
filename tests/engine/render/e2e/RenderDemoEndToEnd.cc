// Runs the real executable on the demo scene under Xvfb and inspects the screenshot it writes.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Shell.h"

namespace {
using hc::engine::Texture;

using hc::testing::Shell;
using hc::testing::ShellResult;

bool Honey(std::uint32_t rgba) {
  const int r = static_cast<int>(rgba >> 24), g = static_cast<int>((rgba >> 16) & 255),
            b = static_cast<int>((rgba >> 8) & 255);
  return r > 110 && r > g && g > b && b < r * 0.6;
}

// Share of honey-coloured pixels in a rectangle given in image pixels (rows from the top).
double HoneyShare(const Texture& t, int x0, int y0, int x1, int y1) {
  int honey = 0, total = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x, ++total) honey += Honey(t.PixelAt(x, y)) ? 1 : 0;
  return total ? static_cast<double>(honey) / total : 0.0;
}

TEST(RenderDemoEndToEnd, ScreenshotShowsTheHoneycombInBothViewports) {
  if (Shell("command -v xvfb-run").exitCode != 0)
    GTEST_SKIP() << "xvfb-run missing; tools/setup.sh installs it";
  const auto dir = hc::testing::MakeTempDir("hc-render-e2e");
  const auto png = dir / "render_demo.png";
  const ShellResult run =
      Shell(std::string("xvfb-run -a -s \"-screen 0 1280x1024x24\" ") + HONEYCOMB_EXE +
            " --scene render_demo --frames 30 --data-dir " + dir.string() + " --screenshot " + png.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto shot = Texture::FromPng(png);
  ASSERT_TRUE(shot) << run.output;
  ASSERT_EQ(shot->Width(), 540);
  ASSERT_EQ(shot->Height(), 960);

  std::set<std::uint32_t> colours;
  for (int y = 0; y < 960; y += 4)
    for (int x = 0; x < 540; x += 4) colours.insert(shot->PixelAt(x, y));
  EXPECT_GT(colours.size(), 200u) << "a lit, textured scene has many shades, a blank frame one";

  // The map viewport is the top 32% of the screen (rows 0..307 from the top); the field sits in
  // its middle. The perspective view below shows the field around its centre.
  EXPECT_GT(HoneyShare(*shot, 200, 100, 340, 210), 0.6) << "honeycomb in the map view";
  EXPECT_GT(HoneyShare(*shot, 170, 560, 370, 720), 0.6) << "honeycomb in the perspective view";
  // The map's clear colour, not honey, fills its left and right edges.
  EXPECT_LT(HoneyShare(*shot, 0, 20, 20, 290), 0.05);
  // The sky gradient is at the top of the perspective view, bluer than it is red.
  const std::uint32_t sky = shot->PixelAt(10, 320);
  EXPECT_GT((sky >> 8) & 255, sky >> 24) << std::hex << sky;
}

TEST(RenderDemoEndToEnd, WithoutADisplayItSaysSoAndExitsOne) {
  const auto dir = hc::testing::MakeTempDir("hc-render-nodisplay");
  const ShellResult run = Shell(std::string("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 ") +
                                HONEYCOMB_EXE + " --frames 1 --data-dir " + dir.string());
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("no display: run with --headless, or under xvfb-run\n"), std::string::npos)
      << run.output;
}

}  // namespace
