#include "game/modes/creator/CookieIconCodec.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "game/util/Base64.h"

namespace hc::modes::creator {
namespace {

// A 3x2 picture as the camera reads it: the first row is the bottom one, red on its left.
std::vector<std::uint8_t> CameraPixels() {
  std::vector<std::uint8_t> px(3 * 2 * 4, 0);
  auto set = [&](int x, int row, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::uint8_t* p = &px[static_cast<std::size_t>(row * 3 + x) * 4];
    p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
  };
  for (int x = 0; x < 3; ++x) set(x, 0, 10, 10, 200), set(x, 1, 10, 200, 10);
  set(0, 0, 250, 0, 0);  // bottom left: red
  return px;
}

// Pixels read from OpenGL are bottom-up and were encoded as they came, so every saved design
// came back upside down.
TEST(CookieIconCodec, RoundTripKeepsTheIconUpright) {
  const auto text = CookieIconCodec::Encode(3, 2, CameraPixels());
  ASSERT_TRUE(text.has_value());
  const auto back = CookieIconCodec::DecodePixels(*text);
  ASSERT_TRUE(back.has_value());
  ASSERT_EQ(back->width, 3);
  ASSERT_EQ(back->height, 2);
  // Top-down now: the red pixel is on the last (bottom) row, the green row on top.
  const std::uint8_t* bottomLeft = &back->rgba[static_cast<std::size_t>(1 * 3 + 0) * 4];
  EXPECT_EQ(bottomLeft[0], 250);
  EXPECT_EQ(bottomLeft[1], 0);
  const std::uint8_t* topLeft = &back->rgba[0];
  EXPECT_EQ(topLeft[1], 200);
}

TEST(CookieIconCodec, RefusesToEncodeMismatchedPictures) {
  EXPECT_FALSE(CookieIconCodec::Encode(3, 2, std::vector<std::uint8_t>(5)).has_value());
  EXPECT_FALSE(CookieIconCodec::Encode(0, 2, {}).has_value());
  EXPECT_FALSE(CookieIconCodec::Encode(1024, 1024, std::vector<std::uint8_t>(1024 * 1024 * 4)).has_value());
}

std::string PngClaiming(std::uint32_t width, std::uint32_t height) {
  const auto real = engine::Texture::EncodePng(1, 1, std::vector<std::uint8_t>(4, 255));
  std::string png = real.value_or("");
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
    png[20 + i] = static_cast<char>(height >> (24 - 8 * i));
  }
  return png;
}

// An icon text is read from the profile: whatever it holds gives a picture, blank when it holds
// none, with one warning.
TEST(CookieIconCodec, UntrustedIconTextGivesABlankIconAndALogLine) {
  const auto good = engine::Texture::EncodePng(2, 2, std::vector<std::uint8_t>(16, 255)).value_or("");
  const std::string cases[] = {
      "",
      "not base64 at all!",
      util::Base64::Encode("plain text, no picture"),
      util::Base64::Encode(good.substr(0, 40)),  // a PNG cut short
      util::Base64::Encode(PngClaiming(100000, 100000)),
      util::Base64::Encode(PngClaiming(0, 5)),
      std::string(CookieIconCodec::kMaxTextSize + 1, 'A'),
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text.substr(0, 40));
    engine::LogCapture logs;
    const IconPixels icon = CookieIconCodec::DecodeOrBlank(text);
    EXPECT_EQ(icon.width, CookieIconCodec::kBlankSide);
    EXPECT_EQ(icon.height, CookieIconCodec::kBlankSide);
    EXPECT_EQ(icon.rgba, std::vector<std::uint8_t>(icon.rgba.size(), 0));
    int warnings = 0;
    for (const auto& e : logs.Entries()) warnings += e.text.find("[Cookie Icon]") != std::string::npos;
    EXPECT_EQ(warnings, 1);
  }
}

}  // namespace
}  // namespace hc::modes::creator
