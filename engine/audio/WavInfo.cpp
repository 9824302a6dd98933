#include "engine/audio/WavInfo.h"

#include <algorithm>

#include "engine/core/FileSystem.h"

namespace hc::engine {
namespace {

std::uint32_t U32(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint16_t U16(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1])
                                                                            << 8);
}

}  // namespace

double WavInfo::Seconds() const {
  const double bytesPerSecond = static_cast<double>(sampleRate) * channels * (bitsPerSample / 8);
  return bytesPerSecond > 0 ? dataBytes / bytesPerSecond : 0.0;
}

std::optional<WavInfo> WavInfo::Parse(std::string_view b, std::string& error) {
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") {
    error = "not a RIFF/WAVE file";
    return std::nullopt;
  }
  WavInfo info;
  bool haveFormat = false;
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::string_view id = b.substr(at, 4);
    const std::uint32_t size = U32(b, at + 4);
    const std::size_t body = at + 8;
    if (id == "fmt ") {
      if (size < 16 || body + 16 > b.size()) break;
      const std::uint16_t format = U16(b, body);
      // 1 PCM, 3 IEEE float, 0xFFFE extensible (its sub-format is PCM or float in practice).
      if (format != 1 && format != 3 && format != 0xFFFE) {
        error = "unsupported WAV encoding " + std::to_string(format);
        return std::nullopt;
      }
      info.channels = U16(b, body + 2);
      info.sampleRate = static_cast<int>(U32(b, body + 4));
      info.bitsPerSample = U16(b, body + 14);
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) break;
      // A truncated file plays what it holds; the header's size may promise more.
      info.dataBytes = static_cast<std::uint32_t>(std::min<std::size_t>(size, b.size() - body));
      if (info.channels <= 0 || info.sampleRate <= 0 || info.bitsPerSample < 8 ||
          info.bitsPerSample % 8 != 0) {
        error = "bad WAV format fields";
        return std::nullopt;
      }
      return info;
    }
    at = body + size + (size & 1u);  // chunks are padded to even sizes
  }
  error = "no format and data chunks";
  return std::nullopt;
}

std::optional<WavInfo> WavInfo::Read(const std::filesystem::path& path, std::string& error) {
  const auto bytes = FileSystem::ReadFile(path);
  if (!bytes) {
    error = "cannot read the file";
    return std::nullopt;
  }
  return Parse(*bytes, error);
}

}  // namespace hc::engine
