// The battle's configuration and level list as the game reads them: a tier or a range the race
// couldn't use refuses the asset with one line naming the field; a price out of range keeps its
// default; the shipped files load as they are.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "game/modes/battle/BattleConfig.h"
#include "game/modes/battle/LevelConfig.h"
#include "tests/support/EngineTest.h"

namespace hc::modes::battle {
namespace {

class BattleConfigTest : public hc::testing::EngineTest {
 protected:
  // Reads `j` into `out` as the loader would; true when the asset was refused.
  template <class T>
  bool Read(const nlohmann::json& j, T& out) {
    // Cleared for each read, so that Logged and the entry counts see only the lines of the latest
    // one.
    logs.Clear();
    // The scope has to be open while FromJson runs, because the refusal is read back from it
    // afterwards.
    engine::ConfigScope scope("battle/Test.json");
    FromJson(j, out);
    return scope.Refused();
  }
  // Looks for a part of a line, so the cases can name the field and the fault without repeating
  // the whole message.
  bool Logged(const std::string& part) const {
    for (const auto& entry : logs.Entries())
      if (entry.text.find(part) != std::string::npos) return true;
    return false;
  }
};

// A configuration that loads as it stands. The tests patch one thing in it at a time, so a refusal
// or a default can only come from that patch.
constexpr const char* kConfig = R"({
  "_battleBotDataset": [
    {"_typeDifficultyBot": 0, "_countWinToNext": 0, "_timeLevelBot": [40, 50], "_chanceFailBot": [0.2, 0.4],
     "_rewardWin": [10, 21]},
    {"_typeDifficultyBot": 2, "_countWinToNext": 5, "_timeLevelBot": [20, 30], "_chanceFailBot": [0, 0.1],
     "_rewardWin": [30, 41]}],
  "_idBotName": [0, 506], "_waitTime": [2, 4], "_costTicket": 500})";

TEST_F(BattleConfigTest, ATierOrRangeTheRaceCouldNotUseRefusesTheConfiguration) {
  // Each patch breaks one rule: a missing or empty tier list, a range that is absent, reversed,
  // out of bounds or of the wrong type, or a number below its limit. The text beside it must
  // appear in the log, so a refusal for another reason fails the case.
  const struct {
    const char* patch;
    const char* logged;
  } cases[] = {
      {R"({"_battleBotDataset": []})", "field '_battleBotDataset' holds no opponent tier"},
      {R"({"_battleBotDataset": 3})", "field '_battleBotDataset' holds no opponent tier"},
      {R"({"_battleBotDataset": [7]})", "a tier is not an object"},
      {R"({"_battleBotDataset": [{"_chanceFailBot": [0, 1], "_rewardWin": [1, 2]}]})",
       "field '_timeLevelBot' is missing"},
      {R"({"_battleBotDataset": [{"_timeLevelBot": [50, 40], "_chanceFailBot": [0, 1], "_rewardWin": [1, 2]}]})",
       "field '_timeLevelBot' = [50, 40] is not a range within [1, 3600]"},
      {R"({"_battleBotDataset": [{"_timeLevelBot": [0, 40], "_chanceFailBot": [0, 1], "_rewardWin": [1, 2]}]})",
       "field '_timeLevelBot' = [0, 40] is not a range within [1, 3600]"},
      {R"({"_battleBotDataset": [{"_timeLevelBot": [30, 40], "_chanceFailBot": [0, 1.5], "_rewardWin": [1, 2]}]})",
       "field '_chanceFailBot' = [0, 1.5] is not a range within [0, 1]"},
      {R"({"_battleBotDataset": [{"_timeLevelBot": [30, 40], "_chanceFailBot": [0, 1], "_rewardWin": [5, 2]}]})",
       "field '_rewardWin' = [5, 2] is not a range within [0, 1000000]"},
      {R"({"_battleBotDataset": [{"_timeLevelBot": [30, 40], "_chanceFailBot": [0, 1], "_rewardWin": [1.5, 2]}]})",
       "field '_rewardWin' holds no whole numbers"},
      {R"({"_battleBotDataset": [{"_countWinToNext": -2, "_timeLevelBot": [30, 40], "_chanceFailBot": [0, 1],
                                  "_rewardWin": [1, 2]}]})",
       "field '_countWinToNext' = -2 is outside"},
      {R"({"_idBotName": [10, 5]})", "field '_idBotName' = [10, 5] is not a range within [0, 1000000]"},
      {R"({"_idBotName": [-1, 5]})", "field '_idBotName' = [-1, 5] is not a range"},
      {R"({"_idBotName": "all"})", "field '_idBotName' is not [min, max]"},
      {R"({"_waitTime": [4, 2]})", "field '_waitTime' = [4, 2] is not a range within [0, 60]"},
      {R"({"_waitTime": [1, 1e9]})", "field '_waitTime' = [1, 1000000000] is not a range within [0, 60]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.patch);
    nlohmann::json j = nlohmann::json::parse(kConfig);
    // A merge patch joins objects field by field but replaces arrays whole. A patched tier list
    // therefore drops both tiers of kConfig, and each patched tier has to spell out the good
    // ranges beside the broken one, while a patch of the names or the wait leaves the tiers alone.
    j.merge_patch(nlohmann::json::parse(c.patch));
    BattleConfig config;
    EXPECT_TRUE(Read(j, config));
    // On failure this prints the first line that was logged, and checks for an empty log first
    // because there would be no entry 0 to read.
    EXPECT_TRUE(Logged(c.logged)) << (logs.Entries().empty() ? "nothing logged" : logs.Entries()[0].text);
  }
  BattleConfig config;
  // The top level must be an object as well; an array is refused and not read as an empty
  // configuration.
  EXPECT_TRUE(Read(nlohmann::json::array(), config));
}

TEST_F(BattleConfigTest, AGoodConfigurationIsReadWholeAndABadPriceKeepsItsDefault) {
  BattleConfig config;
  ASSERT_FALSE(Read(nlohmann::json::parse(kConfig), config));
  ASSERT_EQ(config.BattleBotDataset().size(), 2u);
  // The second tier is checked because its numbers differ from the first's, so values taken from
  // the wrong entry would show. Its stored difficulty of 2 has to come out as Hard.
  const BattleBotData& hard = config.BattleBotDataset()[1];
  EXPECT_EQ(hard.TypeDifficultyBot(), TypeDifficultyBotEnum::Hard);
  EXPECT_EQ(hard.CountWinToNext(), 5);
  EXPECT_EQ(hard.TimeLevelBot(), glm::vec2(20.0f, 30.0f));
  EXPECT_EQ(hard.ChanceFailBot(), glm::vec2(0.0f, 0.1f));
  EXPECT_EQ(hard.RewardWin(), glm::ivec2(30, 41));
  EXPECT_EQ(config.IDBotName(), glm::ivec2(0, 506));
  EXPECT_EQ(config.CostTicket(), 500);

  // A negative price, one far too large for an int, and one that is no number. Unlike a bad range,
  // none of them refuses the configuration.
  for (const char* price :
       {R"({"_costTicket": -1})", R"({"_costTicket": 1e18})", R"({"_costTicket": "free"})"}) {
    SCOPED_TRACE(price);
    nlohmann::json j = nlohmann::json::parse(kConfig);
    j.merge_patch(nlohmann::json::parse(price));
    BattleConfig priced;
    EXPECT_FALSE(Read(j, priced));
    // The patch has overwritten the 500 written in kConfig, so this 500 can only be the default.
    EXPECT_EQ(priced.CostTicket(), 500) << "the default";
    // Exactly one line: the bad price is reported, once, and nothing else in the configuration
    // draws a complaint.
    EXPECT_EQ(logs.Entries().size(), 1u);
  }
  // One name and an equal reward range are usable: the one name, the one reward.
  nlohmann::json j = nlohmann::json::parse(kConfig);
  j.merge_patch(nlohmann::json::parse(R"({"_idBotName": [7, 7]})"));
  // Set in place and not by a merge patch, which would replace the whole tier array and lose the
  // other fields of the tier.
  j["_battleBotDataset"][0]["_rewardWin"] = {12, 12};
  BattleConfig single;
  EXPECT_FALSE(Read(j, single));
  EXPECT_EQ(single.IDBotName(), glm::ivec2(7, 7));
}

TEST_F(BattleConfigTest, EveryReadOfTheWaitIsAFreshDrawInItsRange) {
  BattleConfig config;
  // The range is written straight into the field, so this test covers the draw alone and not the
  // reading of JSON.
  config._waitTime = {2.0f, 4.0f};
  // A fixed seed makes the 200 draws the same in every run, so the two checks on the spread can't
  // fail by chance.
  engine::Random::Seed(11);
  // Both start outside the range of 2 to 4, on the far side, so the first draw replaces both of
  // them.
  float lowest = 10.0f, highest = 0.0f;
  for (int i = 0; i < 200; ++i) {
    const float wait = config.WaitTime();
    ASSERT_GE(wait, 2.0f);
    ASSERT_LE(wait, 4.0f);
    lowest = std::min(lowest, wait);
    highest = std::max(highest, wait);
  }
  // A wait drawn once and kept would make the lowest and highest equal, and no single number is
  // both below 2.5 and above 3.5. The pair also shows that the draws reach towards both ends.
  EXPECT_LT(lowest, 2.5f);
  EXPECT_GT(highest, 3.5f);
}

TEST_F(BattleConfigTest, TheLevelListRefusesALevelWithoutACookieAndKeepsThresholdDefaults) {
  // The defaults are 98 to win and 5 to lose. A missing threshold or one out of range, such as 0
  // or 101, falls back to its default and the level still loads. A level without a cookie, an
  // entry that is no object, and an empty or missing list refuse the whole asset.
  const struct {
    const char* json;
    bool refused;
    float win, loss;
  } cases[] = {
      {R"({"_levelsData": [{"_cookieModel": "cookies/star", "_winPercent": 90, "_lossPercent": 8}]})", false,
       90, 8},
      {R"({"_levelsData": [{"_cookieModel": "cookies/star"}]})", false, 98, 5},
      {R"({"_levelsData": [{"_cookieModel": "cookies/star", "_winPercent": 0}]})", false, 98, 5},
      {R"({"_levelsData": [{"_cookieModel": "cookies/star", "_lossPercent": 101}]})", false, 98, 5},
      {R"({"_levelsData": [{"_winPercent": 90}]})", true, 0, 0},
      {R"({"_levelsData": [3]})", true, 0, 0},
      {R"({"_levelsData": []})", true, 0, 0},
      {R"({"levels": []})", true, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    LevelConfig config;
    EXPECT_EQ(Read(nlohmann::json::parse(c.json), config), c.refused);
    // A refused list has no level worth reading, so the zeros in those rows are only fillers and
    // are not compared.
    if (c.refused) continue;
    ASSERT_EQ(config.LevelsData().size(), 1u);
    EXPECT_FLOAT_EQ(config.LevelsData()[0].WinPercent(), c.win);
    EXPECT_FLOAT_EQ(config.LevelsData()[0].LossPercent(), c.loss);
  }
}

TEST_F(BattleConfigTest, TheShippedFilesLoadAndEveryLevelNamesABakedCookie) {
  auto config = engine::Resources::Load<BattleConfig>(BattleConfig::kResource);
  ASSERT_TRUE(config);
  EXPECT_FALSE(config->BattleBotDataset().empty());
  // Harder tiers are met later and carve faster.
  for (size_t i = 1; i < config->BattleBotDataset().size(); ++i) {
    const BattleBotData& before = config->BattleBotDataset()[i - 1];
    const BattleBotData& tier = config->BattleBotDataset()[i];
    EXPECT_GT(tier.CountWinToNext(), before.CountWinToNext()) << i;
    // y is the upper end of the range, the slowest time of the tier; the lower ends are not
    // compared.
    EXPECT_LT(tier.TimeLevelBot().y, before.TimeLevelBot().y) << i;
  }
  auto levels = engine::Resources::Load<LevelConfig>(LevelConfig::kResource);
  ASSERT_TRUE(levels);
  EXPECT_GE(levels->LevelsData().size(), 8u);
  for (const LevelData& level : levels->LevelsData()) {
    SCOPED_TRACE(level.CookieModel());
    // Checks that the name resolves to a resource without loading it, so a misspelt cookie in the
    // shipped list fails here, with the name in the trace.
    EXPECT_TRUE(engine::Resources::Exists(level.CookieModel()));
    EXPECT_LT(level.WinPercent(), 100.0f) << "room for the pieces a needle's path misses";
  }
}

}  // namespace
}  // namespace hc::modes::battle
