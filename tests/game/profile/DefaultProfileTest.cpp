#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/profile/DefaultProfile.h"

namespace hc::profile {
namespace {

// The authored starting profile goes through the same field lists as the file, so a slip in the
// asset is repaired and named before any player starts with it.
TEST(DefaultProfileTest, AnAuthoredValueOutOfRangeIsRepairedAndNamed) {
  engine::LogCapture logs;
  const auto asset = nlohmann::json::parse(
      R"({"profileData":{"MusicValue":0.5,"PlayerData":{"Money":-1,"UnlockTools":[0,99],"CountToMiniGame":2}}})");
  DefaultProfile profile;
  FromJson(asset, profile);
  GameData expected;
  expected.MusicValue = 0.5f;
  expected.PlayerData.CountToMiniGame = 2;
  EXPECT_EQ(profile.profileData, expected);
  EXPECT_TRUE(
      logs.Contains(engine::LogLevel::Error,
                    "DefaultProfile: PlayerData.Money: -1 is outside 0..9223372036854775807; set to 0"));
  EXPECT_TRUE(
      logs.Contains(engine::LogLevel::Error,
                    "DefaultProfile: PlayerData.UnlockTools[1]: 99 is no known value; entry dropped"));
}

}  // namespace
}  // namespace hc::profile
