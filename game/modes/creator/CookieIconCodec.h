#pragma once
// A saved design's icon as the profile keeps it: PNG bytes as Base64 text. The picture read back
// from the screenshot camera is bottom-up (the first row is the bottom one, as OpenGL reads
// pixels); the text holds it top-down, as PNG files do, so a saved design is never upside down.
//
// An icon text comes from the profile, so it is untrusted: text that is too long, not Base64, not
// a PNG, or a PNG claiming a huge size gives a blank icon and one log line, never a crash.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hc::engine {
class Texture;
}

namespace hc::modes::creator {

struct IconPixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // top-down rows
};

class CookieIconCodec {
 public:
  static constexpr int kMaxSide = 512;
  static constexpr std::size_t kMaxTextSize = 1024 * 1024;
  static constexpr int kBlankSide = 4;

  // Nothing (logged) for an empty or mismatched picture.
  static std::optional<std::string> Encode(int width, int height,
                                           const std::vector<std::uint8_t>& bottomUpRgba);
  // The same from rows top to bottom, as RenderTexture::ReadPixels and the painter give them.
  static std::optional<std::string> EncodeTopDown(int width, int height,
                                                  const std::vector<std::uint8_t>& topDownRgba);
  // The picture the text holds; nothing (with `why`) when it holds none.
  static std::optional<IconPixels> DecodePixels(std::string_view text, std::string* why = nullptr);
  // The picture the text holds, or a blank (transparent) one after a log line.
  static IconPixels DecodeOrBlank(std::string_view text);
  static std::shared_ptr<engine::Texture> ToTexture(std::string_view text);
};

}  // namespace hc::modes::creator
