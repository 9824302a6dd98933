/*
 * Builds small battle configurations as JSON and checks the opponent board that
 * BattleOpponentRoster derives from them. Tier and Config make the input, FromConfig turns it into
 * a list, and the tests look at each opponent's tier, rating and name key. Broken configurations
 * must give an empty list and a logged reason. The last test calls Load instead, which takes no
 * configuration from the test.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/services/BattleOpponentRoster.h"
#include "tests/support/EngineTest.h"

namespace hc::testing {
namespace {

using services::BattleOpponentRoster;

nlohmann::json Tier(int wins, int rewardLo, int rewardHi) {
  return {{"_countWinToNext", wins}, {"_rewardWin", {rewardLo, rewardHi}}, {"_timeLevelBot", {30.0, 40.0}}};
}

// Both ends of the name range count as names, so 7 and 9 give three of them; 9 and 3 make the
// reversed range that is refused.
nlohmann::json Config(std::vector<nlohmann::json> tiers, int firstName = 0, int lastName = 506) {
  return {{"_battleBotDataset", tiers}, {"_idBotName", {firstName, lastName}}};
}

class BattleOpponentRosterTest : public EngineTest {};

TEST_F(BattleOpponentRosterTest, EachTiersOpponentsAreRatedAsAPlayerMeetingThatTier) {
  // Wins pay 15, 27.5 and 42.5 on average; the tiers are met from 0, 3 and 10 wins, so a player
  // meeting them has 0..45, 45..237.5 and 237.5..662.5 (ten wins past the last threshold).
  const auto roster =
      BattleOpponentRoster::FromConfig(Config({Tier(0, 10, 21), Tier(3, 20, 36), Tier(10, 35, 51)}));
  ASSERT_EQ(roster.size(), 3u * BattleOpponentRoster::kPerTier);
  // Indexed by tier. The upper reward is left out of the average: 10 to 21 gives (10 + 20) / 2 =
  // 15. Three wins at 15 reach 45, seven more at 27.5 add 192.5 for 237.5, and ten at 42.5 add 425
  // for 662.5.
  const double bounds[][2] = {{0, 45}, {45, 237.5}, {237.5, 662.5}};
  std::set<std::string> names;
  for (const auto& opponent : roster) {
    // These two are assertions because the tier indexes bounds just below.
    ASSERT_GE(opponent.tier, 0);
    ASSERT_LT(opponent.tier, 3);
    EXPECT_GE(opponent.rating, bounds[opponent.tier][0]) << opponent.nameKey;
    EXPECT_LE(opponent.rating, bounds[opponent.tier][1]) << opponent.nameKey;
    // Searching back from position 0 can match only at the start, so this is a prefix test; the
    // number follows the five characters.
    ASSERT_EQ(opponent.nameKey.rfind("nick_", 0), 0u);
    const int number = std::stoi(opponent.nameKey.substr(5));
    EXPECT_GE(number, 0);
    EXPECT_LE(number, 506);
    names.insert(opponent.nameKey);
  }
  EXPECT_EQ(names.size(), roster.size()) << "no opponent twice";
  EXPECT_EQ(BattleOpponentRoster::FromConfig(Config({Tier(0, 10, 21), Tier(3, 20, 36), Tier(10, 35, 51)})),
            roster)
      << "the same board on every run";
}

TEST_F(BattleOpponentRosterTest, ARangeOfFewNamesAndThresholdsOutOfOrder) {
  // Three names for ten places: each once.
  const auto few = BattleOpponentRoster::FromConfig(Config({Tier(0, 10, 21), Tier(3, 20, 36)}, 7, 9));
  std::set<std::string> names;
  for (const auto& opponent : few) names.insert(opponent.nameKey);
  EXPECT_EQ(names, (std::set<std::string>{"nick_7", "nick_8", "nick_9"}));

  // With thresholds (-, 5, 3) the third tier is met no earlier than the second, at 5 wins.
  const auto unordered =
      BattleOpponentRoster::FromConfig(Config({Tier(0, 10, 11), Tier(5, 20, 21), Tier(3, 30, 31)}));
  for (const auto& opponent : unordered) {
    if (opponent.tier == 1) {
      // Rewards of 10 to 11 average 10, so five wins give 50. The tier ends at the same win count
      // it starts at, which leaves the rating no room to vary.
      EXPECT_EQ(opponent.rating, 50) << "a tier met and left at 5 wins";
    }
    if (opponent.tier == 2) {
      EXPECT_GE(opponent.rating, 50);
    }
  }
}

TEST_F(BattleOpponentRosterTest, AConfigurationWithoutTiersOrNamesGivesNoOpponents) {
  const struct {
    nlohmann::json config;
    const char* error;
  } cases[] = {
      {Config({}), "_battleBotDataset holds no tier"},
      {Config({Tier(0, 10, 21)}, 9, 3), "_idBotName is not a range"},
      {{{"_battleBotDataset", {Tier(0, 10, 21)}}}, "_idBotName is not a range"},
      {Config({Tier(0, 10, 21), Tier(-1, 20, 36)}), "tier 1 has no _countWinToNext"},
      {Config({Tier(0, 21, 10)}), "tier 0 has no _rewardWin range"},
      {Config({nlohmann::json(3)}), "a tier of _battleBotDataset is not an object"},
      {nlohmann::json::array(), "the configuration is not an object"},
  };
  for (const auto& c : cases) {
    // Without this an error logged by an earlier case could pass for this one's.
    logs.Clear();
    EXPECT_TRUE(BattleOpponentRoster::FromConfig(c.config).empty()) << c.config.dump();
    bool named = false;
    for (const auto& e : logs.Entries()) named |= e.text.find(c.error) != std::string::npos;
    EXPECT_TRUE(named) << c.error;
  }
}

TEST_F(BattleOpponentRosterTest, TheShippedBattleConfigurationGivesABoard) {
  const auto roster = BattleOpponentRoster::Load();
  for (const auto& e : logs.Entries()) EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
  EXPECT_GE(roster.size(), static_cast<std::size_t>(BattleOpponentRoster::kPerTier));
}

}  // namespace
}  // namespace hc::testing
