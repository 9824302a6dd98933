// The authored upgrade list: the shipped one loads, and every broken shape is refused with the
// file named, never played with a missing or negative price.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"
#include "engine/core/Resources.h"
#include "game/carving/upgrades/UpgradeConfig.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc;
using profile::TypeUpgradeEnum;

// Adds nothing to the engine fixture; it gives the tests below a suite name of their own.
class UpgradeConfigTest : public hc::testing::EngineTest {};

TEST_F(UpgradeConfigTest, TheShippedListHasBothUpgradesWithRisingPricesAndSomeVideoLevels) {
  auto config = engine::Resources::Load<carving::UpgradeConfig>("upgrades/UpgradeConfig");
  ASSERT_TRUE(config);
  for (TypeUpgradeEnum type : {TypeUpgradeEnum::ChanceError, TypeUpgradeEnum::Money}) {
    const carving::UpgradeInfo* info = config->Find(type);
    ASSERT_TRUE(info);
    EXPECT_GT(info->AddValue(), 0.0f);
    // An assertion and not an expectation, because the front() call further down needs a list that
    // is not empty.
    ASSERT_GE(info->MaxLevel(), 5);
    // Starting from 0 also demands that the first money price is positive. Video levels are passed
    // over without touching last, so 50, video, 90 is fine because 90 is compared with 50.
    int last = 0, videos = 0;
    for (const carving::CostUpgrade& cost : info->CostUpgrade()) {
      if (cost.IsAds()) {
        ++videos;
        continue;
      }
      EXPECT_GT(cost.Cost(), last) << "each money level costs more than the one before";
      last = cost.Cost();
    }
    EXPECT_GT(videos, 0);
    EXPECT_FALSE(info->CostUpgrade().front().IsAds()) << "the first level is bought with money";
  }
}

nlohmann::json Level(int cost, bool ads = false) {
  // In nlohmann's brace syntax a list of pairs that begin with strings becomes an object, and
  // other lists become arrays. The helpers rely on the first form, and the lists of levels passed
  // to them on the second.
  return {{"_costUpgrade", cost}, {"_adsUpgrade", ads}};
}
// Type 0 is ChanceError and type 1 is Money. The price list is taken as raw JSON, so a case can
// pass in elements that are not levels.
nlohmann::json Info(int type, double add, nlohmann::json costs) {
  return {{"_typeUpgrade", type}, {"_addValue", add}, {"_costUpgrades", std::move(costs)}};
}

TEST_F(UpgradeConfigTest, BrokenListsAreRefused) {
  // Two entries that would load, one for each type. The broken cases are built around them, so
  // that a refusal is not caused by the healthy part of the list.
  const nlohmann::json good0 = Info(0, 1.0, {Level(100), Level(0, true)});
  const nlohmann::json good1 = Info(1, 0.5, {Level(50)});
  struct Case {
    const char* what;
    nlohmann::json asset;
  };
  // The rows pin down the format: both types present, once each, and no others; prices from zero
  // to kMaxCost; no conversion between types, so 1 is not accepted as a flag nor "Money" as a
  // type. The price row uses kMaxCost + 1, the first value past the cap.
  const Case cases[] = {
      {"not an object", nlohmann::json::array()},
      {"no list", nlohmann::json::object()},
      {"the money upgrade missing", {{"_upgradeInformations", {good0}}}},
      {"a type twice", {{"_upgradeInformations", {good0, good1, good0}}}},
      {"an unknown type", {{"_upgradeInformations", {good0, good1, Info(7, 1.0, {Level(1)})}}}},
      {"a type as text",
       {{"_upgradeInformations", {good0, {{"_typeUpgrade", "Money"}, {"_costUpgrades", {Level(5)}}}}}}},
      {"a negative price", {{"_upgradeInformations", {good0, Info(1, 0.5, {Level(-10)})}}}},
      {"a price past the cap",
       {{"_upgradeInformations", {good0, Info(1, 0.5, {Level(carving::UpgradeConfig::kMaxCost + 1)})}}}},
      {"a video flag as a number",
       {{"_upgradeInformations", {good0, Info(1, 0.5, {{{"_costUpgrade", 5}, {"_adsUpgrade", 1}}})}}}},
      {"a negative add value", {{"_upgradeInformations", {good0, Info(1, -0.5, {Level(5)})}}}},
      {"a huge add value", {{"_upgradeInformations", {good0, Info(1, 1e30, {Level(5)})}}}},
      {"no price list", {{"_upgradeInformations", {good0, {{"_typeUpgrade", 1}, {"_addValue", 1.0}}}}}},
      {"a level that is no object", {{"_upgradeInformations", {good0, Info(1, 0.5, {5})}}}},
  };
  for (const Case& c : cases) {
    // A new capture for each row, so an error logged by an earlier row cannot satisfy the check
    // for this one.
    engine::LogCapture capture;
    carving::UpgradeConfig config;
    // Has to be open before FromJson runs: it collects the refusal and supplies the file name that
    // the error must begin with.
    engine::ConfigScope scope("upgrades/UpgradeConfig.json");
    carving::FromJson(c.asset, config);
    EXPECT_TRUE(scope.Refused()) << c.what;
    // The path has to stand at the very start, followed by a colon. An entry that mentions the
    // file further on, or one of a lower level, does not count.
    const bool named = std::any_of(capture.Entries().begin(), capture.Entries().end(), [](const auto& e) {
      return e.level == engine::LogLevel::Error && e.text.starts_with("upgrades/UpgradeConfig.json: ");
    });
    EXPECT_TRUE(named) << c.what;
  }
}

TEST_F(UpgradeConfigTest, AWellFormedListKeepsItsLevelsInOrder) {
  carving::UpgradeConfig config;
  engine::ConfigScope scope("upgrades/UpgradeConfig.json");
  // Money comes first here although its type number is the higher one, so the lookups below can
  // succeed only by type and not by position.
  carving::FromJson(
      {{"_upgradeInformations",
        {Info(1, 0.5, {Level(50), Level(0, true), Level(90)}), Info(0, 2.0, nlohmann::json::array())}}},
      config);
  ASSERT_FALSE(scope.Refused());
  const carving::UpgradeInfo* money = config.Find(TypeUpgradeEnum::Money);
  ASSERT_TRUE(money);
  EXPECT_FLOAT_EQ(money->AddValue(), 0.5f);
  // Stops the test on a wrong count, since the next lines index levels 0 to 2.
  ASSERT_EQ(money->MaxLevel(), 3);
  EXPECT_EQ(money->CostUpgrade()[0].Cost(), 50);
  EXPECT_TRUE(money->CostUpgrade()[1].IsAds());
  EXPECT_EQ(money->CostUpgrade()[2].Cost(), 90);
  // An empty price list is accepted, unlike a missing one in the refused cases; such an upgrade
  // simply has no levels.
  EXPECT_EQ(config.Find(TypeUpgradeEnum::ChanceError)->MaxLevel(), 0);
}

}  // namespace
