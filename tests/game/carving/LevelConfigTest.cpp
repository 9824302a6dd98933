// The level list as the game reads it: a value out of range is one line naming the file, the
// field and the value, and then either its default (a threshold, a reward, a location) or the
// refusal of the whole list (no levels, a level without a cookie).
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "game/carving/level/LevelConfig.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc;

class LevelList : public hc::testing::EngineTest {};

constexpr const char* kFile = "levels/LevelConfig.json";
// The list has two levels, so 1 is the highest valid _minRandom; the bounds in its message, [0,
// 1], follow from the number of levels. The values differ from the defaults, which lets a test see
// whether a field was read or fell back.
constexpr const char* kTwoLevels = R"({"_levelsData": [
    {"_typeVisual": 2, "_cookieModel": "cookies/a", "_winPercent": 90, "_lossPercent": 10},
    {"_typeVisual": 3, "_cookieModel": "cookies/b", "_winPercent": 95, "_lossPercent": 6}],
  "_minRandom": 1, "_addMoney": [1, 3]})";

TEST_F(LevelList, BadValuesAreLoggedWithFileFieldAndValueAndKeepTheirDefault) {
  // A null in logged means the patch must be accepted without a line. The other members are what
  // the config must hold afterwards, and those ending in 0 belong to the first level. A rejected
  // _addMoney falls back as a whole to {0, 0}, even when one of its two numbers would be fine, as
  // in [-1, 2] or [5, 2].
  const struct {
    const char* patch;  // merged into kTwoLevels
    const char* logged;
    int minRandom;
    glm::vec2 addMoney;
    float winPercent0;
    float lossPercent0;
    // This is a plain int, so that a case can also expect a number such as 500 without needing a
    // named enum value.
    int typeVisual0;
  } cases[] = {
      {"{}", nullptr, 1, {1, 3}, 90, 10, 2},
      // The regression of the money: 3e9 a piece has no int value at all.
      {R"({"_addMoney": [3e9, 3e9]})",
       "field '_addMoney' = [3e+09, 3e+09] is not a range within [0, 1e+06]; default kept",
       1,
       {0, 0},
       90,
       10,
       2},
      {R"({"_addMoney": [-1, 2]})",
       "field '_addMoney' = [-1, 2] is not a range within [0, 1e+06]; default kept",
       1,
       {0, 0},
       90,
       10,
       2},
      {R"({"_addMoney": [5, 2]})",
       "field '_addMoney' = [5, 2] is not a range within [0, 1e+06]; default kept",
       1,
       {0, 0},
       90,
       10,
       2},
      {R"({"_addMoney": "lots"})", "field '_addMoney' is not [min, max]; default kept", 1, {0, 0}, 90, 10, 2},
      {R"({"_minRandom": 2})",
       "field '_minRandom' = 2 is outside [0, 1]; default kept",
       1,
       {1, 3},
       90,
       10,
       2},
      {R"({"_minRandom": -1})",
       "field '_minRandom' = -1 is outside [0, 1]; default kept",
       1,
       {1, 3},
       90,
       10,
       2},
      {R"({"_minRandom": 3e9})",
       "field '_minRandom' = 3e+09 is outside [0, 1]; default kept",
       1,
       {1, 3},
       90,
       10,
       2},
      {R"({"_minRandom": 0})", nullptr, 0, {1, 3}, 90, 10, 2},
      {R"({"_levelsData": [{"_cookieModel": "cookies/a", "_winPercent": 0}, {"_cookieModel": "cookies/b"}]})",
       "field '_winPercent' = 0 is outside [0.01, 100]; default kept",
       1,
       {1, 3},
       98,
       5,
       0},
      {R"({"_levelsData": [{"_cookieModel": "cookies/a", "_winPercent": 150}, {"_cookieModel": "cookies/b"}]})",
       "field '_winPercent' = 150 is outside [0.01, 100]; default kept",
       1,
       {1, 3},
       98,
       5,
       0},
      {R"({"_levelsData": [{"_cookieModel": "cookies/a", "_lossPercent": -5}, {"_cookieModel": "cookies/b"}]})",
       "field '_lossPercent' = -5 is outside [0.01, 100]; default kept",
       1,
       {1, 3},
       98,
       5,
       0},
      {R"({"_levelsData": [{"_cookieModel": "cookies/a", "_lossPercent": 1e300}, {"_cookieModel": "cookies/b"}]})",
       "field '_lossPercent' = 1e+300 is outside [0.01, 100]; default kept",
       1,
       {1, 3},
       98,
       5,
       0},
      {R"({"_levelsData": [{"_cookieModel": "cookies/a", "_typeVisual": 11}, {"_cookieModel": "cookies/b"}]})",
       "field '_typeVisual' = 11 is not a location; default kept",
       1,
       {1, 3},
       98,
       5,
       0},
      {R"({"_levelsData": [{"_cookieModel": "cookies/a", "_typeVisual": 4294967298},
                           {"_cookieModel": "cookies/b"}]})",
       "field '_typeVisual' = 4294967298 is outside [-2147483648, 2147483647]; default kept",
       1,
       {1, 3},
       98,
       5,
       0},
      {R"({"_levelsData": [{"_cookieModel": "cookies/a", "_typeVisual": 500}, {"_cookieModel": "cookies/b"}]})",
       nullptr,
       1,
       {1, 3},
       98,
       5,
       500},
  };
  // Three cases show how _typeVisual is judged. 11 fits an int but is no location, while 500 is
  // one, so a simple upper bound would not do. 4294967298 is 2^32 + 2, and cut to 32 bits it would
  // become the valid location 2, so it has to be rejected before it is narrowed.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.patch);
    nlohmann::json j = nlohmann::json::parse(kTwoLevels);
    // A merge patch replaces an array as a whole. Patches with their own _levelsData therefore
    // lose the 90, 10 and 2 of the first level, and what they leave out comes back as the defaults
    // 98, 5 and 0. They still list two levels, so _minRandom = 1 stays valid and adds no second
    // line.
    j.merge_patch(nlohmann::json::parse(c.patch));
    logs.Clear();
    // The scope has to exist before FromJson runs. It is given the file name that the log lines
    // start with, and it holds the refusal that is asked for afterwards.
    engine::ConfigScope scope(kFile);
    // A new config for each case, so a default found in it can't be a leftover from the case
    // before.
    carving::LevelConfig config;
    FromJson(j, config);
    // A bad value in one of these fields costs only that field; the list itself must remain
    // usable.
    EXPECT_FALSE(scope.Refused());
    if (c.logged) {
      // Exactly one line is expected, so a rejected value must not cause a further complaint
      // elsewhere.
      ASSERT_EQ(logs.Entries().size(), 1u);
      EXPECT_EQ(logs.Entries()[0].level, engine::LogLevel::Warning);
      EXPECT_EQ(logs.Entries()[0].text, std::string(kFile) + ": " + c.logged);
    } else {
      EXPECT_TRUE(logs.Entries().empty());
    }
    // The size is asserted first because the checks below read the first level.
    ASSERT_EQ(config.LevelsData().size(), 2u);
    EXPECT_EQ(config.MinRandom(), c.minRandom);
    EXPECT_EQ(config.AddMoney(), c.addMoney);
    // Exact comparison works for these floats because the expected values are whole numbers.
    EXPECT_EQ(config.LevelsData()[0].WinPercent(), c.winPercent0);
    EXPECT_EQ(config.LevelsData()[0].LossPercent(), c.lossPercent0);
    EXPECT_EQ(static_cast<int>(config.LevelsData()[0].TypeVisual()), c.typeVisual0);
  }
}

TEST_F(LevelList, AListThatCantBePlayedIsRefused) {
  // The level numbers in the messages count from zero, so the second entry is called level 1. In
  // that case the first level is fine, which shows that a single bad level refuses the whole list.
  // The last text has an array as its root and gets a message of its own, since there is no field
  // to name.
  const struct {
    const char* json;
    const char* logged;
  } cases[] = {
      {R"({"_minRandom": 1})", "field '_levelsData' holds no levels; the asset is refused"},
      {R"({"_levelsData": []})", "field '_levelsData' holds no levels; the asset is refused"},
      {R"({"_levelsData": {"_cookieModel": "cookies/a"}})",
       "field '_levelsData' holds no levels; the asset is refused"},
      {R"({"_levelsData": [{"_cookieModel": "cookies/a"}, {"_winPercent": 90}]})",
       "level 1 names no '_cookieModel'; the asset is refused"},
      {R"({"_levelsData": [{"_cookieModel": ""}]})", "level 0 names no '_cookieModel'; the asset is refused"},
      {R"({"_levelsData": [5]})", "level 0 is not an object; the asset is refused"},
      {R"([{"_cookieModel": "cookies/a"}])", "the level list is not an object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    logs.Clear();
    engine::ConfigScope scope(kFile);
    carving::LevelConfig config;
    // All these texts are valid JSON, so parse succeeds and the refusal comes from what FromJson
    // finds in them.
    FromJson(nlohmann::json::parse(c.json), config);
    // The test learns of the refusal through the scope, not from the config or a return value.
    EXPECT_TRUE(scope.Refused());
    // One fault gives one line. A list without levels must not also be told that its _minRandom of
    // 1 is out of range.
    ASSERT_EQ(logs.Entries().size(), 1u);
    // A refusal is logged as an error, whereas a value replaced by its default is only a warning.
    EXPECT_EQ(logs.Entries()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(logs.Entries()[0].text, std::string(kFile) + ": " + c.logged);
  }
}

}  // namespace
