#include <gtest/gtest.h>

#include "engine/audio/WavInfo.h"
#include "tests/engine/audio/WavWriter.h"

namespace {
using hc::engine::WavInfo;
using hc::testing::WavBytes;

TEST(WavInfo, ReadsFormatAndLength) {
  std::string error;
  const auto info = WavInfo::Parse(WavBytes(44100, 2, 44100 / 2), error);
  ASSERT_TRUE(info) << error;
  EXPECT_EQ(info->channels, 2);
  EXPECT_EQ(info->sampleRate, 44100);
  EXPECT_EQ(info->bitsPerSample, 16);
  EXPECT_DOUBLE_EQ(info->Seconds(), 0.5);
}

TEST(WavInfo, SkipsOtherChunksIncludingOddSizedOnes) {
  std::string list = "LIST";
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

}  // namespace
