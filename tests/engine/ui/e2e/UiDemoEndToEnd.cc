// Runs the real game executable on the "ui_demo" scene under Xvfb and checks the screenshot: the
// four language rows (English, Russian, Chinese, Japanese) each show dark text strokes on the
// light card, and the rest of the interface is drawn (not a blank or debug-grey frame).
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "tests/support/EngineTest.h"

namespace hc::testing {
namespace {

struct Rgb {
  int r, g, b;
};

int Distance(std::uint32_t rgba, Rgb c) {
  const int r = static_cast<int>(rgba >> 24 & 0xFF), g = static_cast<int>(rgba >> 16 & 0xFF),
            b = static_cast<int>(rgba >> 8 & 0xFF);
  return std::abs(r - c.r) + std::abs(g - c.g) + std::abs(b - c.b);
}

TEST(UiDemoEndToEnd, ScreenshotShowsTextInAllFourScripts) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  const std::filesystem::path dir = MakeTempDir("hc-ui-e2e");
  const std::filesystem::path shot = dir / "ui_demo.png";
  const std::string cmd = std::string("xvfb-run -a -s \"-screen 0 1280x1024x24\" \"") + HONEYCOMB_EXE +
                          "\" --scene ui_demo --frames 30 --data-dir \"" + dir.string() +
                          "\" --screenshot \"" + shot.string() + "\" >\"" + (dir / "log.txt").string() +
                          "\" 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << "see " << (dir / "log.txt");
  auto image = hc::engine::Texture::FromPng(shot);
  ASSERT_NE(image, nullptr);
  const int w = image->Width(), h = image->Height();
  ASSERT_GT(w, 100);
  ASSERT_GT(h, 100);

  // The canvas scale and placement, as the UI lays out a 720 x 1280 reference on this image.
  const float s = std::exp2(0.5f * std::log2(w / 720.0f) + 0.5f * std::log2(h / 1280.0f));
  const float offX = w * 0.5f - 360.0f * s, offY = h * 0.5f - 640.0f * s;
  auto count = [&](float x0, float y0, float x1, float y1, Rgb colour, int tolerance) {
    int n = 0;
    for (int py = static_cast<int>(offY + y0 * s); py < static_cast<int>(offY + y1 * s); ++py)
      for (int px = static_cast<int>(offX + x0 * s); px < static_cast<int>(offX + x1 * s); ++px)
        if (Distance(image->PixelAt(px, h - 1 - py), colour) <= tolerance) ++n;
    return n;
  };

  const Rgb ink{90, 52, 26};      // the demo's label colour
  const Rgb card{255, 246, 228};  // the language card
  // Label regions of the rows, canvas units (centre y 990, 920, 850, 780; labels from x 190).
  const char* scripts[] = {"English", "Russian", "Chinese", "Japanese"};
  for (int row = 0; row < 4; ++row) {
    SCOPED_TRACE(scripts[row]);
    const float cy = 990.0f - 70.0f * row;
    const int strokes = count(190, cy - 24, 660, cy + 24, ink, 60);
    const int paper = count(190, cy - 24, 660, cy + 24, card, 30);
    EXPECT_GT(strokes, 40) << "no text drawn";
    EXPECT_GT(paper, strokes) << "the row is not text on the card";
  }
  // Not a blank frame: the honey background and the green play button are there.
  EXPECT_GT(count(0, 0, 720, 1280, {255, 190, 60}, 120), w * h / 20);
  EXPECT_GT(count(200, 50, 520, 130, {88, 190, 80}, 90), 500);
}

}  // namespace
}  // namespace hc::testing
