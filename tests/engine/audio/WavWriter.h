/*
 * Builds a WAV image in memory, so a test can damage the bytes before parsing them, or puts one
 * straight on disk. The header is appended field by field in little-endian order, then the zero
 * samples, and the outer size is filled in last, once the length is known.
 */
#pragma once
// Writes small 16-bit PCM WAV files of silence for the sound tests.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace hc::testing {

// Lowest byte first, as RIFF wants: 3 becomes 03 00 00 00.
inline void PutU32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
inline void PutU16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

// A RIFF/WAVE image; `extraChunk` (id + body) goes between the format and the data chunks.
inline std::string WavBytes(int sampleRate, int channels, std::uint32_t frames, std::uint16_t format = 1,
                            const std::string& extraChunk = {}) {
  const std::uint32_t dataBytes = frames * static_cast<std::uint32_t>(channels) * 2;
  std::string out = "RIFF";
  PutU32(out, 0);  // patched below
  out += "WAVEfmt ";
  PutU32(out, 16);
  PutU16(out, format);
  PutU16(out, static_cast<std::uint16_t>(channels));
  PutU32(out, static_cast<std::uint32_t>(sampleRate));
  PutU32(out, static_cast<std::uint32_t>(sampleRate * channels * 2));
  PutU16(out, static_cast<std::uint16_t>(channels * 2));
  PutU16(out, 16);
  // Goes in as given, so an odd-sized chunk needs its pad byte from the caller.
  out += extraChunk;
  out += "data";
  PutU32(out, dataBytes);
  out.append(dataBytes, '\0');
  // The RIFF size leaves out its own id and size field: 10 mono frames give 64 bytes in all and 56
  // here.
  const auto riff = static_cast<std::uint32_t>(out.size() - 8);
  for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<char>((riff >> (8 * i)) & 0xFF);
  return out;
}

// A fraction of a frame is dropped; 0.5 s at 8000 Hz gives 4000 frames.
inline void WriteWav(const std::filesystem::path& path, double seconds, int sampleRate = 8000,
                     int channels = 1) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary)
      << WavBytes(sampleRate, channels, static_cast<std::uint32_t>(seconds * sampleRate));
}

}  // namespace hc::testing
