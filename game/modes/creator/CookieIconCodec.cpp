/*
 * Turns RGBA pixels into PNG bytes and then Base64 text, and back again. Both encoders check the
 * size against the buffer before touching a pixel and differ in the row order they accept.
 * Decoding runs from the cheapest test to the dearest: text length, Base64, PNG header, then the
 * full picture. DecodePixels reports a failure to its caller, while DecodeOrBlank and ToTexture
 * replace it with a small transparent picture.
 */
#include "game/modes/creator/CookieIconCodec.h"

#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "game/util/Base64.h"

namespace hc::modes::creator {
namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Needs at + 3 to lie inside the text. The casts to unsigned char matter where char is signed: a
// byte of 0x80 or more would otherwise turn negative and spoil the higher bits.
std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
  return (std::uint32_t{static_cast<unsigned char>(bytes[at])} << 24) |
         (std::uint32_t{static_cast<unsigned char>(bytes[at + 1])} << 16) |
         (std::uint32_t{static_cast<unsigned char>(bytes[at + 2])} << 8) |
         static_cast<unsigned char>(bytes[at + 3]);
}

// The size the PNG header claims, read before any decoding so a small text claiming a huge
// picture never gets its pixels allocated.
bool HeaderFits(const std::string& png, std::string* why) {
  // 33 bytes are the 8 of the signature plus a whole IHDR chunk: 4 of length, 4 of type, 13 of
  // data and 4 of checksum. With that length assured, the reads at 12, 16 and 20 stay in range.
  if (png.size() < 33 || std::memcmp(png.data(), kPngSignature, 8) != 0 || png.compare(12, 4, "IHDR") != 0) {
    if (why) *why = "not a PNG";
    return false;
  }
  // IHDR's data starts at 16, after the signature, the length and the type; width comes first,
  // height 4 bytes later.
  const std::uint32_t width = BigEndian(png, 16), height = BigEndian(png, 20);
  if (width == 0 || height == 0 || width > CookieIconCodec::kMaxSide || height > CookieIconCodec::kMaxSide) {
    if (why) *why = "a PNG of " + std::to_string(width) + "x" + std::to_string(height) + " pixels";
    return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> CookieIconCodec::Encode(int width, int height,
                                                   const std::vector<std::uint8_t>& bottomUp) {
  // The sides are tested before the product, so the expected size is at most 512 * 512 * 4 =
  // 1048576 bytes and the row copies below cannot leave either buffer.
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
      bottomUp.size() != static_cast<std::size_t>(width) * height * 4) {
    engine::Log::Error("[Cookie Icon] cannot encode a " + std::to_string(width) + "x" +
                       std::to_string(height) + " icon from " + std::to_string(bottomUp.size()) + " bytes");
    return std::nullopt;
  }
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> topDown(bottomUp.size());
  // Rows swap ends: with a height of 3, output row 0 takes input row 2, row 1 stays and row 2
  // takes row 0.
  for (int y = 0; y < height; ++y)
    std::memcpy(topDown.data() + static_cast<std::size_t>(y) * row,
                bottomUp.data() + static_cast<std::size_t>(height - 1 - y) * row, row);
  auto png = engine::Texture::EncodePng(width, height, topDown);
  if (!png) return std::nullopt;
  return util::Base64::Encode(*png);
}

std::optional<std::string> CookieIconCodec::EncodeTopDown(int width, int height,
                                                          const std::vector<std::uint8_t>& topDown) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
      topDown.size() != static_cast<std::size_t>(width) * height * 4) {
    engine::Log::Error("[Cookie Icon] cannot encode a " + std::to_string(width) + "x" +
                       std::to_string(height) + " icon from " + std::to_string(topDown.size()) + " bytes");
    return std::nullopt;
  }
  auto png = engine::Texture::EncodePng(width, height, topDown);
  if (!png) return std::nullopt;
  return util::Base64::Encode(*png);
}

std::optional<IconPixels> CookieIconCodec::DecodePixels(std::string_view text, std::string* why) {
  // The length is limited before decoding, which bounds the memory Base64 can ask for.
  if (text.empty() || text.size() > kMaxTextSize) {
    if (why) *why = text.empty() ? "empty text" : "text of " + std::to_string(text.size()) + " bytes";
    return std::nullopt;
  }
  const auto png = util::Base64::Decode(text);
  if (!png) {
    if (why) *why = "not Base64";
    return std::nullopt;
  }
  if (!HeaderFits(*png, why)) return std::nullopt;
  auto texture = engine::Texture::FromPngBytes(*png, "cookie icon");
  // The header was only a claim, so the decoded picture is measured too; users of IconPixels can
  // count on width * height * 4 bytes.
  if (!texture || texture->Width() <= 0 || texture->Height() <= 0 ||
      texture->Pixels().size() != static_cast<std::size_t>(texture->Width()) * texture->Height() * 4) {
    if (why) *why = "a PNG that does not decode";
    return std::nullopt;
  }
  return IconPixels{texture->Width(), texture->Height(), texture->Pixels()};
}

IconPixels CookieIconCodec::DecodeOrBlank(std::string_view text) {
  std::string why;
  if (auto pixels = DecodePixels(text, &why)) return std::move(*pixels);
  engine::Log::Warning("[Cookie Icon] a saved design's icon is unreadable (" + why + "): shown blank");
  // Zero in the alpha bytes makes the 4 x 4 picture fully transparent.
  return IconPixels{kBlankSide, kBlankSide, std::vector<std::uint8_t>(kBlankSide * kBlankSide * 4, 0)};
}

std::shared_ptr<engine::Texture> CookieIconCodec::ToTexture(std::string_view text) {
  IconPixels pixels = DecodeOrBlank(text);
  return engine::Texture::FromPixels(pixels.width, pixels.height, std::move(pixels.rgba));
}

}  // namespace hc::modes::creator
