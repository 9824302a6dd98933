/*
 * Checks the draw of card prizes: the weights, which kinds may come up, the rounding of money, the
 * counter and the reading of the table. The controller gets a table through Init and two ownership
 * callbacks through InitAction, then filters the table and draws by weight from what is left.
 * Random behaviour is tested with many draws, comparing either shares or the set of results seen.
 * The config tests need no controller and go from JSON text straight to the parsed entries.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Random.h"
#include "game/carving/cards/CardBonusController.h"
#include "game/profile/DataManager.h"
#include "tests/support/EngineTest.h"

namespace hc::carving {
namespace {

using Kind = TypeCardBonusEnum;

// Two money prizes, a skin and a tool, weighted like the shipped table.
CardBonusConfig Table() {
  CardBonusConfig c;
  // The weights add up to 100, so each one is also the entry's chance in percent while the table
  // is whole.
  c._cardBonusInfos = {
      CardBonusInfo(Kind::Money, 40.0f, {15, 100}), CardBonusInfo(Kind::Money, 12.0f, {100, 260}),
      CardBonusInfo(Kind::CookieSkin, 26.0f, {0, 0}), CardBonusInfo(Kind::Tool, 22.0f, {0, 0})};
  return c;
}

class CardBonusControllerTest : public testing::EngineTest {
 protected:
  CardBonusControllerTest() : cards(engine::GameObject::Create("Cards").AddComponent<CardBonusController>()) {
    cards.Init(Table());
    // The callbacks read the flags when they are called, so a test can change ownership after
    // setup.
    cards.InitAction([this] { return allSkins; }, [this] { return allTools; });
  }

  CardBonusController& cards;
  bool allSkins = false;
  bool allTools = false;
};

TEST_F(CardBonusControllerTest, ManySeededDrawsFollowTheConfiguredWeights) {
  // A fixed seed makes the draws, and so the outcome of this test, repeatable.
  engine::Random::Seed(99);
  std::map<int, int> byEntry;  // money prizes told apart by their range
  const int draws = 20000;
  for (int i = 0; i < draws; ++i) {
    const CardBonusInfo prize = cards.GetReward();
    // Entries 0 and 1 are the money ranges starting at 15 and 100, 2 is the skin and 3 the tool.
    // This works because GetReward returns the range itself, not a rolled sum.
    ++byEntry[prize.TypeCardBonus() == Kind::Money ? (prize.HelperValue().x == 15 ? 0 : 1)
                                                   : (prize.TypeCardBonus() == Kind::CookieSkin ? 2 : 3)];
  }
  // With 20000 draws the standard deviation of a share is at most about 0.0035, so the tolerance
  // of 0.015 is over four times that.
  const double expected[] = {0.40, 0.12, 0.26, 0.22};
  for (int entry = 0; entry < 4; ++entry)
    EXPECT_NEAR(static_cast<double>(byEntry[entry]) / draws, expected[entry], 0.015) << "entry " << entry;
}

TEST_F(CardBonusControllerTest, SkinsAndToolsLeaveTheTableOnceAllAreOwned) {
  struct Case {
    bool allSkins, allTools;
    std::set<Kind> kinds;
  };
  const Case cases[] = {
      {false, false, {Kind::Money, Kind::CookieSkin, Kind::Tool}},
      {true, false, {Kind::Money, Kind::Tool}},
      {false, true, {Kind::Money, Kind::CookieSkin}},
      {true, true, {Kind::Money}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.allSkins << c.allTools);
    allSkins = c.allSkins;
    allTools = c.allTools;
    std::set<Kind> listed, drawn;
    std::vector<int> ids;
    for (const auto& entry : cards.GenerateRewardList()) {
      listed.insert(entry.TypeCardBonus());
      ids.push_back(entry.ID());
    }
    EXPECT_EQ(listed, c.kinds);
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end())) << "entries keep their place in the table";
    // The rarest listed kind has a weight of at least 22 in 100, so missing it in 500 draws is
    // practically impossible.
    for (int i = 0; i < 500; ++i) drawn.insert(cards.GetReward().TypeCardBonus());
    EXPECT_EQ(drawn, c.kinds);
  }
}

TEST_F(CardBonusControllerTest, TheSecondPickNeverRepeatsASkinOrAToolButMayRepeatMoney) {
  struct Case {
    Kind first;
    std::set<Kind> second;
  };
  // The first kind is taken out of the second draw unless it is money, which stays in and keeps
  // the table from running dry.
  const Case cases[] = {
      {Kind::Tool, {Kind::Money, Kind::CookieSkin}},
      {Kind::CookieSkin, {Kind::Money, Kind::Tool}},
      {Kind::Money, {Kind::Money, Kind::CookieSkin, Kind::Tool}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.first));
    std::set<Kind> drawn;
    for (int i = 0; i < 1000; ++i) drawn.insert(cards.GetReward(c.first).TypeCardBonus());
    EXPECT_EQ(drawn, c.second);
  }
}

TEST_F(CardBonusControllerTest, MoneyPrizesAreRoundSumsWithinTheirRange) {
  struct Case {
    glm::ivec2 range;
    std::set<int> possible;
  };
  // The upper bound is exclusive and larger sums are rounded down, so a roll of 57 pays 50 and the
  // top roll of 99 pays 90. This is also why {7, 8} can give nothing but 7.
  const Case cases[] = {
      {{15, 100}, {10, 20, 30, 40, 50, 60, 70, 80, 90}},  // 15-19 pays 10; 100 is never drawn
      {{1, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},             // single figures stay as they are
      {{7, 8}, {7}},
  };
  engine::Random::Seed(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range.x);
    std::set<int> seen;
    for (int i = 0; i < 3000; ++i) seen.insert(CardBonusInfo::RollMoney(c.range));
    EXPECT_EQ(seen, c.possible);
  }
}

TEST_F(CardBonusControllerTest, TheFirstPickRestartsTheCounterAtFourAndSavesIt) {
  auto& data = profile::DataManager::Instance();
  // The data manager is shared, so the counter is set to another value first; one left at the
  // expected value would prove nothing.
  data.SetCardCounter(0, false);
  cards.ResetCounter();
  EXPECT_EQ(data.PlayerData().CounterToCardBonus, CardBonusController::kCounterAfterDraw);
  EXPECT_FALSE(data.IsDataDirty()) << "written at once: a prize taken must not come round again";
}

TEST_F(CardBonusControllerTest, AnEmptyDrawPaysNothingAndSaysSo) {
  // The typed empty vector selects the overload that draws from a given list.
  const CardBonusInfo prize = cards.GetReward(std::vector<CardBonusController::RewardInfo>{});
  EXPECT_EQ(prize.TypeCardBonus(), Kind::Money);
  // The fallback is a money prize whose range rolls 0, so a caller can pay it like any other.
  EXPECT_EQ(CardBonusInfo::RollMoney(prize.HelperValue()), 0);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Card bonus: nothing left to draw"));
}

CardBonusConfig Parse(const std::string& text, bool& refused) {
  CardBonusConfig config;
  // The scope has to be open while FromJson runs and must be asked before it closes, since it
  // holds whether the config was refused.
  engine::ConfigScope scope("CardBonusConfig.json");
  FromJson(nlohmann::json::parse(text), config);
  refused = scope.Refused();
  return config;
}

TEST(CardBonusConfigTest, ATableKeepsGoodEntriesAndNeedsAWeightedMoneyPrize) {
  engine::LogCapture logs;
  struct Case {
    const char* table;
    bool refused;
    size_t kept;
  };
  // Bad entries are dropped one by one, but a table left without a weighted money prize is refused
  // whole and keeps nothing. In the last table [50,50] is empty because the top is exclusive, -5
  // is negative, "lots" is no range and 7 is no known kind, which leaves [1,3].
  const Case cases[] = {
      {R"([{"_typeCardBonus":0,"_chance":5,"_helperValue":[15,100]},{"_typeCardBonus":2,"_chance":5}])",
       false, 2},
      {R"([{"_typeCardBonus":1,"_chance":5},{"_typeCardBonus":2,"_chance":5}])", true, 0},  // no money
      {R"([{"_typeCardBonus":0,"_chance":0,"_helperValue":[1,5]}])", true, 0},              // unweighted
      {R"([{"_typeCardBonus":0,"_chance":5,"_helperValue":[50,50]},
           {"_typeCardBonus":0,"_chance":5,"_helperValue":[-5,10]},
           {"_typeCardBonus":0,"_chance":5,"_helperValue":"lots"},
           {"_typeCardBonus":7,"_chance":5},
           {"_typeCardBonus":0,"_chance":5,"_helperValue":[1,3]}])",
       false, 1},  // the last is the good one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    bool refused = false;
    const auto config = Parse(std::string(R"({"_cardBonusInfos":)") + c.table + "}", refused);
    EXPECT_EQ(refused, c.refused);
    EXPECT_EQ(config.CardBonusInfos().size(), c.kept);
  }
}

}  // namespace
}  // namespace hc::carving
