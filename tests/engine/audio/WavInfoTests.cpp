/*
 * Checks how WavInfo reads a WAV header, from bytes in memory with Parse and from disk with Read.
 * WavBytes supplies a well-formed image, which a test then cuts or patches at known offsets. A
 * refusal has two parts, an empty result and a message in the caller's string, and the tests look
 * at both. The two disk tests work in a temporary folder that they delete at the end.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/WavInfo.h"
#include "tests/engine/audio/WavWriter.h"
#include "tests/support/EngineTest.h"

namespace {
using hc::engine::WavInfo;
using hc::testing::WavBytes;

TEST(WavInfo, ReadsFormatAndLength) {
  std::string error;
  // 22050 frames of two 16-bit channels are 88200 bytes, which at 176400 bytes a second last 0.5
  // s.
  const auto info = WavInfo::Parse(WavBytes(44100, 2, 44100 / 2), error);
  ASSERT_TRUE(info) << error;
  EXPECT_EQ(info->channels, 2);
  EXPECT_EQ(info->sampleRate, 44100);
  EXPECT_EQ(info->bitsPerSample, 16);
  EXPECT_DOUBLE_EQ(info->Seconds(), 0.5);
}

TEST(WavInfo, SkipsOtherChunksIncludingOddSizedOnes) {
  std::string list = "LIST";
  // The size says 3 although four bytes follow, since a RIFF size leaves the pad out. A reader
  // that skips just 3 lands on the pad and misses the data chunk.
  hc::testing::PutU32(list, 3);
  list += "abc";
  list.push_back('\0');  // the pad byte of an odd-sized chunk
  std::string error;
  const auto info = WavInfo::Parse(WavBytes(8000, 1, 8000, 1, list), error);
  ASSERT_TRUE(info) << error;
  EXPECT_DOUBLE_EQ(info->Seconds(), 1.0);
}

TEST(WavInfo, TruncatedDataCountsOnlyWhatIsThere) {
  std::string bytes = WavBytes(8000, 1, 8000);
  // The data header still promises 16000 bytes; 8000 remain, which at 16000 bytes a second is 0.5
  // s.
  bytes.resize(bytes.size() - 8000);  // half of the samples missing
  std::string error;
  const auto info = WavInfo::Parse(bytes, error);
  ASSERT_TRUE(info) << error;
  EXPECT_DOUBLE_EQ(info->Seconds(), 0.5);
}

struct BadCase {
  const char* what;
  std::string bytes;
};

TEST(WavInfo, RejectsWhatItCannotRead) {
  std::string noData = WavBytes(8000, 1, 10);
  noData.resize(36);  // header and format only
  std::string zeroChannels = WavBytes(8000, 1, 10);
  // Byte 22 is the low byte of the channel count; the high byte is already 0 for one channel.
  zeroChannels[22] = 0;
  const BadCase cases[] = {
      {"empty", ""},
      {"not RIFF", std::string("OggS") + std::string(40, '\0')},
      {"RIFF but not WAVE", "RIFF\x04\0\0\0AVI "},
      {"ADPCM", WavBytes(8000, 1, 10, 2)},
      {"no data chunk", noData},
      {"zero channels", zeroChannels},
  };
  for (const BadCase& c : cases) {
    std::string error;
    EXPECT_FALSE(WavInfo::Parse(c.bytes, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

// Reading from disk looks at the chunk headers only; it must agree with parsing the whole file,
// including a header that promises more samples than the file holds and chunks past the data.
TEST(WavInfo, ReadFromDiskAgreesWithParse) {
  const std::filesystem::path dir = hc::testing::MakeTempDir("hc-wav");
  std::string list = "LIST";
  hc::testing::PutU32(list, 3);
  list += "abc";
  list.push_back('\0');
  std::string truncated = WavBytes(8000, 1, 8000);
  truncated.resize(truncated.size() - 8000);
  std::string cutInFormat = WavBytes(8000, 1, 10);
  // The format body spans bytes 20 to 35, so this cut keeps the sample rate and loses the bits per
  // sample.
  cutInFormat.resize(30);
  const BadCase cases[] = {
      {"plain", WavBytes(44100, 2, 44100 / 2)},
      {"odd chunk first", WavBytes(8000, 1, 8000, 1, list)},
      {"truncated data", truncated},
      {"cut in the format chunk", cutInFormat},
      {"ADPCM", WavBytes(8000, 1, 10, 2)},
      {"empty", ""},
  };
  int n = 0;
  for (const BadCase& c : cases) {
    const auto path = dir / (std::to_string(n++) + ".wav");
    std::ofstream(path, std::ios::binary) << c.bytes;
    std::string parseError;
    std::string readError;
    const auto parsed = WavInfo::Parse(c.bytes, parseError);
    const auto read = WavInfo::Read(path, readError);
    // Fatal, because the field checks below dereference both results after testing just one.
    ASSERT_EQ(parsed.has_value(), read.has_value()) << c.what;
    EXPECT_EQ(parseError, readError) << c.what;
    if (!parsed) continue;
    EXPECT_EQ(read->channels, parsed->channels) << c.what;
    EXPECT_EQ(read->sampleRate, parsed->sampleRate) << c.what;
    EXPECT_EQ(read->bitsPerSample, parsed->bitsPerSample) << c.what;
    EXPECT_EQ(read->dataBytes, parsed->dataBytes) << c.what;
  }
  std::filesystem::remove_all(dir);
}

// A folder or a pipe under a clip's name is refused at once; the pipe must not block the start.
TEST(WavInfo, ReadRefusesWhatIsNotARegularFile) {
  const std::filesystem::path dir = hc::testing::MakeTempDir("hc-wav");
  std::filesystem::create_directory(dir / "folder.wav");
  // Nothing writes to this pipe, so a plain blocking open for reading would hang. The call is
  // asserted because without a pipe the name would be refused as missing and prove nothing about
  // pipes.
  ASSERT_EQ(::mkfifo((dir / "pipe.wav").c_str(), 0600), 0);
  for (const char* name : {"folder.wav", "pipe.wav", "missing.wav"}) {
    std::string error;
    EXPECT_FALSE(WavInfo::Read(dir / name, error)) << name;
    EXPECT_NE(error.find("cannot read the file"), std::string::npos) << name << ": " << error;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
