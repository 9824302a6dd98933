/*
 * Checks the Base64 codec in both directions: `Encode` against fixed pairs, the strict `Decode`,
 * and `DecodeLenient`, which also takes line breaks, blanks and one leading byte-order mark. Both
 * decoders return an optional, so a refusal is an empty result and differs from successfully
 * decoding to an empty string. The tables drive parameterized tests, and the loops at the end
 * cover longer and binary data.
 */
#include <string>

#include <gtest/gtest.h>

#include "game/util/Base64.h"

namespace hc::util {
namespace {

struct Vector {
  const char* plain;
  const char* encoded;
};

class Base64VectorTest : public ::testing::TestWithParam<Vector> {};

TEST_P(Base64VectorTest, EncodesAndDecodesTheStandardVectors) {
  EXPECT_EQ(Base64::Encode(GetParam().plain), GetParam().encoded);
  // The `std::string` makes this a comparison by content. An empty optional equals no string, so
  // the pair of empty texts also proves that empty input is accepted.
  EXPECT_EQ(Base64::Decode(GetParam().encoded), std::string(GetParam().plain));
}

// RFC 4648, section 10.
INSTANTIATE_TEST_SUITE_P(Rfc4648, Base64VectorTest,
                         ::testing::Values(Vector{"", ""}, Vector{"f", "Zg=="}, Vector{"fo", "Zm8="},
                                           Vector{"foo", "Zm9v"}, Vector{"foob", "Zm9vYg=="},
                                           Vector{"fooba", "Zm9vYmE="}, Vector{"foobar", "Zm9vYmFy"}));

class Base64RejectTest : public ::testing::TestWithParam<const char*> {};

TEST_P(Base64RejectTest, RefusesWhatNoEncoderWrites) {
  EXPECT_FALSE(Base64::Decode(GetParam()).has_value());
}

// Besides wrong lengths, misplaced padding and foreign characters, unused bits must be zero: "f"
// encodes to "Zg==", while "Zh==" sets a leftover bit that a decoder would otherwise drop
// silently.
INSTANTIATE_TEST_SUITE_P(Bad, Base64RejectTest,
                         ::testing::Values("Zg=", "Z===", "====", "Zm9v!A==", "Zg==Zg==", "Zh==", "Zm9=",
                                           "Zm 9v", "Zm9v\n", "Zm-_"));

// What other tools write around the alphabet: the lenient reader used by files takes it; Decode
// itself stays strict.
struct Layout {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  const char* text;
  const char* plain;
};

class Base64LenientTest : public ::testing::TestWithParam<Layout> {};

TEST_P(Base64LenientTest, SkipsLineBreaksBlanksAndAByteOrderMark) {
  EXPECT_EQ(Base64::DecodeLenient(GetParam().text), std::string(GetParam().plain));
  // Each row therefore needs something the strict decoder refuses.
  EXPECT_FALSE(Base64::Decode(GetParam().text).has_value());
}

INSTANTIATE_TEST_SUITE_P(Cases, Base64LenientTest,
                         ::testing::Values(Layout{"TrailingNewline", "Zm9vYmFy\n", "foobar"},
                                           Layout{"CrLfLines", "Zm9v\r\nYmFy\r\n", "foobar"},
                                           Layout{"LineBreakInsideAQuartet", "Zm\n9vYg==", "foob"},
                                           Layout{"BlanksAndTabs", " Zm9v\tYmE= ", "fooba"},
                                           Layout{"ByteOrderMark", "\xEF\xBB\xBFZm9v", "foo"},
                                           Layout{"ByteOrderMarkThenLines", "\xEF\xBB\xBFZm9v\nYg==\n",
                                                  "foob"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Base64Test, TheLenientReaderStillRefusesWhatIsNotBase64) {
  for (const char* bad :
       {"Zm9v!A==", "Zg==\nZg==", "Zm9v\xEF\xBB\xBF", "\xEF\xBB\xBF\xEF\xBB\xBFZm9v", "Zm-_"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(Base64::DecodeLenient(bad).has_value());
  }
}

TEST(Base64Test, LinesWrappedAt76ColumnsDecodeToTheBytes) {
  std::string bytes;
  // The cast keeps the low eight bits, and because 7 is odd the first 256 steps produce every byte
  // value once.
  for (int i = 0; i < 1000; ++i) bytes += static_cast<char>(i * 7);
  const std::string packed = Base64::Encode(bytes);
  std::string wrapped;
  // 1000 bytes encode to 1336 characters: 17 full lines and a last one of 44.
  for (size_t i = 0; i < packed.size(); i += 76) wrapped += packed.substr(i, 76) + "\r\n";
  EXPECT_EQ(Base64::DecodeLenient(wrapped), bytes);
}

TEST(Base64Test, EveryByteValueRoundTrips) {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  // Lengths 256, 255 and 254 leave remainders 1, 0 and 2 modulo 3, which covers two, no and one
  // padding character.
  for (size_t cut = 0; cut < 4; ++cut) {
    const std::string part = bytes.substr(cut);
    EXPECT_EQ(Base64::Decode(Base64::Encode(part)), part);
  }
}

}  // namespace
}  // namespace hc::util
