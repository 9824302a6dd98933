// Configuration readers: every number is checked against the range its field allows before it
// is narrowed, and the one line about a bad value names the file, the field and the value.
#include <fstream>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/FileSystem.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Resources.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc::engine;

struct ConfigRead : hc::testing::EngineTest {};

struct Sizes {
  int count = 3;
  float radius = 0.5f;
  double weight = 2.0;
};

// A reader as the game's parsers write them: count and weight keep their default when out of
// range, a radius out of range refuses the asset.
void FromJson(const nlohmann::json& j, Sizes& s) {
  ReadRanged(j, "count", s.count, 0, 100);
  ReadRanged(j, "radius", s.radius, 0.001f, 10.0f, OutOfRange::RefuseAsset);
  ReadField(j, "weight", s.weight);
}

TEST_F(ConfigRead, ValuesOutsideTheirRangeKeepTheDefaultOrRefuseTheAssetWithOneLine) {
  const struct {
    const char* json;
    bool loads;
    int count;
    float radius;
    const char* logged;  // nullptr: nothing logged
  } cases[] = {
      {R"({"count": 7, "radius": 2})", true, 7, 2.0f, nullptr},
      {R"({"count": 100, "radius": 10})", true, 100, 10.0f, nullptr},
      {R"({"count": 2.9})", true, 2, 0.5f, nullptr},
      {R"({"count": 101})", true, 3, 0.5f,
       "Sample.json: field 'count' = 101 is outside [0, 100]; default kept"},
      {R"({"count": -1})", true, 3, 0.5f,
       "Sample.json: field 'count' = -1 is outside [0, 100]; default kept"},
      {R"({"count": 3e9})", true, 3, 0.5f,
       "Sample.json: field 'count' = 3e+09 is outside [0, 100]; default kept"},
      {R"({"count": 18446744073709551615})", true, 3, 0.5f,
       "Sample.json: field 'count' = 18446744073709551615 is outside [0, 100]; default kept"},
      {R"({"count": "seven"})", true, 3, 0.5f, "Sample.json: field 'count' has the wrong type; default kept"},
      {R"({"radius": 1e20})", false, 3, 0.5f,
       "Sample.json: field 'radius' = 1e+20 is outside [0.001, 10]; the asset is refused"},
      {R"({"radius": 0})", false, 3, 0.5f,
       "Sample.json: field 'radius' = 0 is outside [0.001, 10]; the asset is refused"},
      {R"({"radius": -0.5})", false, 3, 0.5f,
       "Sample.json: field 'radius' = -0.5 is outside [0.001, 10]; the asset is refused"},
      {R"({"radius": 1e300})", false, 3, 0.5f,
       "Sample.json: field 'radius' = 1e+300 is outside [0.001, 10]; the asset is refused"},
      {R"({"radius": [1]})", false, 3, 0.5f,
       "Sample.json: field 'radius' has the wrong type; the asset is refused"},
  };
  auto content = hc::testing::MakeTempDir("hc-content");
  FileSystem::SetContentDir(content);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    std::ofstream(content / "Sample.json", std::ios::trunc) << c.json;
    logs.Clear();
    const auto sizes = Resources::Load<Sizes>("Sample");
    ASSERT_EQ(sizes.has_value(), c.loads);
    if (sizes) {
      EXPECT_EQ(sizes->count, c.count);
      EXPECT_EQ(sizes->radius, c.radius);
    }
    if (c.logged) {
      ASSERT_EQ(logs.Entries().size(), 1u);
      EXPECT_EQ(logs.Entries()[0].text, c.logged);
      EXPECT_EQ(logs.Entries()[0].level, c.loads ? LogLevel::Warning : LogLevel::Error);
    } else {
      EXPECT_TRUE(logs.Entries().empty());
    }
  }
  FileSystem::SetContentDir(HC_TEST_CONTENT_DIR);
}

// Regression: ReadField handed any number to nlohmann's get<int>, which converts 3e9 with a plain
// cast: no defined value, so the field came out as whatever the machine made of it.
TEST_F(ConfigRead, PlainFieldsRefuseNumbersTheirTypeCannotHold) {
  const struct {
    const char* json;
    int asInt;
    float asFloat;
  } cases[] = {
      {R"({"v": 3e9})", 3, 3e9f},
      {R"({"v": -3e9})", 3, -3e9f},
      {R"({"v": 2147483648})", 3, 2147483648.0f},
      {R"({"v": 1e300})", 3, 0.5f},
      {R"({"v": -1e300})", 3, 0.5f},
      {R"({"v": 2147483647})", 2147483647, 2147483647.0f},
      {R"({"v": -7.5})", -7, -7.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    const auto j = nlohmann::json::parse(c.json);
    int i = 3;
    float f = 0.5f;
    ReadField(j, "v", i);
    ReadField(j, "v", f);
    EXPECT_EQ(i, c.asInt);
    EXPECT_EQ(f, c.asFloat);
  }
}

TEST_F(ConfigRead, MessagesNameTheInnermostFileAndRefusalStaysWithIt) {
  ConfigScope outer("levels/List.json");
  {
    ConfigScope inner("tools/Tool3.json");
    ConfigScope::Refuse("broken");
    EXPECT_TRUE(inner.Refused());
  }
  EXPECT_FALSE(outer.Refused());
  ConfigScope::Warn("odd");
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "tools/Tool3.json: broken"));
  EXPECT_TRUE(logs.Contains(LogLevel::Warning, "levels/List.json: odd"));
}

}  // namespace
