#pragma once
// What the sound player needs from a WAV file's header: its format and length. Reads PCM and
// IEEE-float RIFF files; anything else is reported unreadable.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace hc::engine {

struct WavInfo {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::uint32_t dataBytes = 0;
  double Seconds() const;

  // nullopt (with `error`) when the bytes are not a WAV file we can read.
  static std::optional<WavInfo> Parse(std::string_view bytes, std::string& error);
  static std::optional<WavInfo> Read(const std::filesystem::path& path, std::string& error);
};

}  // namespace hc::engine
