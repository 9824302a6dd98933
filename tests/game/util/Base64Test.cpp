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

INSTANTIATE_TEST_SUITE_P(Bad, Base64RejectTest,
                         ::testing::Values("Zg=", "Z===", "====", "Zm9v!A==", "Zg==Zg==", "Zh==", "Zm9=",
                                           "Zm 9v", "Zm9v\n", "Zm-_"));

TEST(Base64Test, EveryByteValueRoundTrips) {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  for (size_t cut = 0; cut < 4; ++cut) {
    const std::string part = bytes.substr(cut);
    EXPECT_EQ(Base64::Decode(Base64::Encode(part)), part);
  }
}

}  // namespace
}  // namespace hc::util
