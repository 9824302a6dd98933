/*
 * Checks the tool catalogue from two sides: the shipped configuration is loaded as a resource and
 * held against the registered templates and sprite files, and small JSON snippets go straight into
 * the FromJson parsers. The snippets cover three degrees of bad input: a bad field keeps its
 * default, an entry without a readable tool config is dropped, and a video price that cannot be
 * paid refuses the whole configuration. The last two tests open a ConfigScope before parsing,
 * because it puts the file name into the log lines and records the refusal.
 */
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/templates/ToolTemplates.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "game/carving/tools/ToolInformationConfig.h"
#include "tests/support/EngineTest.h"

namespace hc::carving {
namespace {

using profile::TypeToolEnum;

// Adds nothing to EngineTest, which supplies `logs`. GoogleTest builds a new fixture per test but
// not per loop pass, so loops that inspect the log clear it themselves.
class ToolCatalogueTest : public testing::EngineTest {};

TEST_F(ToolCatalogueTest, ShippedCatalogueHasFifteenDistinctToolsWithModelsAndIcons) {
  app::RegisterToolTemplates();
  auto config = engine::Resources::Load<ToolInformationConfig>("tools/ToolInformationConfig");
  ASSERT_TRUE(config);
  EXPECT_EQ(config->ToolInfos.size(), 10u);
  EXPECT_EQ(config->SpecialToolInfos.size(), 5u);
  EXPECT_EQ(config->CostSpecialUnlock(), 10000);
  EXPECT_EQ(config->AdsSpecialUnlock(), 3);
  // CostUnlock defaults to 0, so a positive value can only have come from the file.
  EXPECT_GT(config->CostUnlock(), 0);
  // Must be an ASSERT: the size checks above let the test run on, and front() on an empty vector
  // is undefined.
  ASSERT_FALSE(config->ToolInfos.empty());
  EXPECT_EQ(config->ToolInfos.front().ToolType(), TypeToolEnum::Tool1);

  // Sets swallow duplicates, so 10 + 5 entries give 15 only if no type or template is shared, even
  // across the two lists. One special tool reusing a regular type would leave 14.
  std::set<TypeToolEnum> types;
  std::set<std::string> templates;
  for (const auto* list : {&config->ToolInfos, &config->SpecialToolInfos}) {
    for (const ToolInfo& info : *list) {
      SCOPED_TRACE(info.ToolsConfig().NeedleTool());
      types.insert(info.ToolType());
      templates.insert(info.ToolsConfig().NeedleTool());
      EXPECT_TRUE(engine::Templates::Has(info.ToolsConfig().NeedleTool()));
      // An entry whose _chance is missing or rejected keeps 0 and fails here.
      EXPECT_GT(info.Chance(), 0.0f);
      EXPECT_TRUE(engine::Resources::Exists(info.ToolSprite(), ".png"));
      EXPECT_TRUE(engine::Resources::Exists(info.ToolLockSprite(), ".png"));
    }
  }
  EXPECT_EQ(types.size(), 15u);
  EXPECT_EQ(templates.size(), 15u);
}

TEST_F(ToolCatalogueTest, ParsersKeepDefaultsForMissingOrBadFields) {
  struct Case {
    const char* json;
    TypeToolEnum type;
    const char* needle;
  };
  // Numbers count from 0 and names from 1: 6 is Tool7, 14 would be Tool15, and 15 is already past
  // the end. Fields fall back independently, so the entry with 15 gets Tool1 yet still reads "B".
  const Case cases[] = {
      {R"({"_typeTool": 6, "_needleTool": "A"})", TypeToolEnum::Tool7, "A"},
      {R"({"_typeTool": "Tool15"})", TypeToolEnum::Tool15, ""},
      {R"({"_typeTool": 15, "_needleTool": "B"})", TypeToolEnum::Tool1, "B"},
      {R"({"_typeTool": -1})", TypeToolEnum::Tool1, ""},
      {R"({"_typeTool": "Tool16"})", TypeToolEnum::Tool1, ""},
      {R"({"_typeTool": true, "_needleTool": 3})", TypeToolEnum::Tool1, ""},
      {R"([])", TypeToolEnum::Tool1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    ToolsConfig config;
    FromJson(nlohmann::json::parse(c.json), config);
    EXPECT_EQ(config.TypeTool(), c.type);
    EXPECT_EQ(config.NeedleTool(), c.needle);
  }

  ToolInformationConfig defaults;
  FromJson(nlohmann::json::parse(R"({"ToolInfos": 5})"), defaults);
  EXPECT_TRUE(defaults.ToolInfos.empty());
  EXPECT_EQ(defaults.CostUnlock(), 0);
  EXPECT_EQ(defaults.CostSpecialUnlock(), 10000);
  EXPECT_EQ(defaults.AdsSpecialUnlock(), 3);
}

TEST_F(ToolCatalogueTest, EntriesWhoseToolConfigCannotBeReadAreLeftOut) {
  ToolInformationConfig config;
  // The four entries are an inline config, a path that does not resolve, no config at all, and a
  // path that does. The two unreadable ones go, so the fourth entry moves up to index 1.
  FromJson(nlohmann::json::parse(R"({"ToolInfos": [
      {"_toolsConfig": {"_typeTool": "Tool2", "_needleTool": "N2"}, "_chance": 4},
      {"_toolsConfig": "tools/NoSuchTool", "_chance": 1},
      {"_chance": 1},
      {"_toolsConfig": "tools/Tool5", "_toolSprite": "s5"}]})"),
           config);
  ASSERT_EQ(config.ToolInfos.size(), 2u);
  EXPECT_EQ(config.ToolInfos[0].ToolType(), TypeToolEnum::Tool2);
  EXPECT_FLOAT_EQ(config.ToolInfos[0].Chance(), 4.0f);
  EXPECT_EQ(config.ToolInfos[1].ToolType(), TypeToolEnum::Tool5);
  // This name is not in the snippet, so it proves that the path was followed into the tools/Tool5
  // resource.
  EXPECT_EQ(config.ToolInfos[1].ToolsConfig().NeedleTool(), "NeedleTool5");
  EXPECT_EQ(config.ToolInfos[1].ToolSprite(), "s5");
  EXPECT_EQ(logs.Count("ToolInformationConfig: an entry of ToolInfos was left out"), 2);
}

TEST_F(ToolCatalogueTest, PricesWeightsAndTypesOutsideTheirRangeKeepTheDefaultWithOneLine) {
  const struct {
    const char* json;
    const char* logged;
  } cases[] = {
      {R"({"_costUnlock": 3e9})", "field '_costUnlock' = 3e+09 is outside [0, 1000000000]; default kept"},
      {R"({"_costUnlock": -1})", "field '_costUnlock' = -1 is outside [0, 1000000000]; default kept"},
      {R"({"_costSpecialUnlock": 18446744073709551615})",
       "field '_costSpecialUnlock' = 18446744073709551615 is outside [0, 1000000000]; default kept"},
      {R"({"_adsSpecialUnlock": 1e20})",
       "field '_adsSpecialUnlock' = 1e+20 is outside [0, 1000]; default kept"},
      {R"({"_adsSpecialUnlock": "three"})", "field '_adsSpecialUnlock' has the wrong type; default kept"},
      {R"({"ToolInfos": [{"_toolsConfig": {"_typeTool": 1}, "_chance": -4}]})",
       "field '_chance' = -4 is outside [0, 1e+06]; default kept"},
      {R"({"ToolInfos": [{"_toolsConfig": {"_typeTool": 1}, "_chance": 1e300}]})",
       "field '_chance' = 1e+300 is outside [0, 1e+06]; default kept"},
      // 2^32 + 6 once wrapped to 6 on its way into an int and picked Tool7.
      {R"({"ToolInfos": [{"_toolsConfig": {"_typeTool": 4294967302}}]})",
       "field '_typeTool' = 4294967302 is outside [0, 14]; default kept"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    // The check below counts the whole log, so lines from the previous case must go first.
    logs.Clear();
    engine::ConfigScope scope("tools/ToolInformationConfig.json");
    ToolInformationConfig config;
    FromJson(nlohmann::json::parse(c.json), config);
    EXPECT_FALSE(scope.Refused());
    ASSERT_EQ(logs.Entries().size(), 1u);
    EXPECT_EQ(logs.Entries()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(logs.Entries()[0].text, std::string("tools/ToolInformationConfig.json: ") + c.logged);
    EXPECT_EQ(config.CostUnlock(), 0);
    EXPECT_EQ(config.CostSpecialUnlock(), 10000);
    EXPECT_EQ(config.AdsSpecialUnlock(), 3);
    // A bad chance or type does not cost the entry its place: dropping it would log a second line.
    // For the price cases the list is empty and this loop checks nothing.
    for (const ToolInfo& info : config.ToolInfos) {
      EXPECT_EQ(info.Chance(), 0.0f);
      EXPECT_NE(info.ToolType(), TypeToolEnum::Tool7);
    }
  }
}

// Regression: the profile keeps at most five videos toward a special tool, so a price of six or
// more could never be paid and the video button took videos for nothing.
TEST_F(ToolCatalogueTest, AVideoPriceTheProfileCannotCountIsRefused) {
  // 0 and 6 sit just outside 1 to 5. All four prices pass the field's own range of [0, 1000], so
  // only the separate price check can refuse them.
  for (int price : {0, 6, 7, 1000}) {
    SCOPED_TRACE(price);
    logs.Clear();
    engine::ConfigScope scope("tools/ToolInformationConfig.json");
    ToolInformationConfig config;
    FromJson(nlohmann::json{{"_adsSpecialUnlock", price}}, config);
    EXPECT_TRUE(scope.Refused());
    EXPECT_TRUE(logs.Contains(
        "tools/ToolInformationConfig.json: ToolInformationConfig: _adsSpecialUnlock = " +
        std::to_string(price) + " videos can never be watched for a special tool; the price must be 1 to 5"));
  }
  for (int price = 1; price <= ToolInformationConfig::kMaxAdsSpecialUnlock; ++price) {
    // A new scope for each price keeps one pass's refusal from showing up in the next.
    engine::ConfigScope scope("tools/ToolInformationConfig.json");
    ToolInformationConfig config;
    FromJson(nlohmann::json{{"_adsSpecialUnlock", price}}, config);
    EXPECT_FALSE(scope.Refused()) << price;
    EXPECT_EQ(config.AdsSpecialUnlock(), price);
  }
}

}  // namespace
}  // namespace hc::carving
