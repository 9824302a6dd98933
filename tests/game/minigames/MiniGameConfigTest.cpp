// The mini-games' configuration assets against bad data: a file without a level record is
// refused (the game would have nothing to play), a value out of range keeps its default and says
// so, and the shipped files read as they are.
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/modes/minigames/SkinInformationConfig.h"
#include "game/modes/minigames/glassbridge/GlassBridgeConfig.h"
#include "game/modes/minigames/redlight/RedLightGreenLightConfig.h"
#include "game/modes/minigames/tugwar/TugWarConfig.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc::modes::minigames;
using hc::engine::ConfigScope;

// What one read left behind: whether the file was refused, and its log messages joined into one
// text to search in.
struct Parsed {
  bool refused = false;
  std::string log;
};

template <class T>
Parsed Parse(const std::string& text, T& out) {
  // The capture and the scope have to exist before FromJson runs: the capture collects the
  // messages, and the scope is what is asked afterwards whether the file was refused. The text
  // itself must be valid JSON, since nlohmann's parse throws on a syntax error before any config
  // code is reached.
  hc::engine::LogCapture logs;
  ConfigScope scope("minigames/test.json");
  FromJson(nlohmann::json::parse(text), out);
  Parsed parsed{scope.Refused(), ""};
  for (const auto& entry : logs.Entries()) parsed.log += entry.text + "\n";
  return parsed;
}

// The std::function hides which config type is read, so one table can hold cases for all four.
struct RefusedCase {
  const char* name;
  std::function<bool(const std::string&)> refuses;
  std::string text;
};

class MiniGameConfigs : public hc::testing::EngineTest {};

TEST_F(MiniGameConfigs, AFileWithoutALevelRecordIsRefused) {
  // Each of these lambdas reads into a new config, so no case sees records left by the one before.
  auto tug = [](const std::string& t) {
    tugwar::TugWarConfig c;
    return Parse(t, c).refused;
  };
  auto bridge = [](const std::string& t) {
    glassbridge::GlassBridgeConfig c;
    return Parse(t, c).refused;
  };
  auto light = [](const std::string& t) {
    redlight::RedLightGreenLightConfig c;
    return Parse(t, c).refused;
  };
  auto skins = [](const std::string& t) {
    SkinInformationConfig c;
    return Parse(t, c).refused;
  };
  // The cases go through the ways to end up without a usable record: an empty list, no list, a
  // root that is not an object, a list of the wrong type, and a record that is not an object. The
  // last case has two well-formed records, but 42 and -1 name no known outfit, so nothing remains.
  const RefusedCase cases[] = {
      {"tug: empty list", tug, R"({"_tugWarData": []})"},
      {"tug: no list", tug, R"({})"},
      {"tug: not an object", tug, R"([1, 2])"},
      {"tug: a record that is a number", tug, R"({"_tugWarData": [3]})"},
      {"bridge: empty list", bridge, R"({"_glassBridgeData": []})"},
      {"bridge: list of the wrong type", bridge, R"({"_glassBridgeData": "rows"})"},
      {"light: empty list", light, R"({"_redLightGreenLightData": []})"},
      {"skins: empty catalogue", skins, R"({"_skinsInformation": []})"},
      {"skins: only unknown outfits", skins,
       R"({"_skinsInformation": [{"_typeSkin": 42}, {"_typeSkin": -1}]})"},
  };
  for (const RefusedCase& c : cases) EXPECT_TRUE(c.refuses(c.text)) << c.name;
}

TEST_F(MiniGameConfigs, ValuesOutOfRangeKeepTheirDefaultsAndSaySo) {
  {
    tugwar::TugWarConfig c;
    const Parsed p = Parse(
        R"({"_tugWarData": [{"_startProgress": 100, "_addProgress": -5, "_removeProgress": 1e30, "_reward": -1}]})",
        c);
    // A bad value costs its own field, not the file: the record is still read and counted.
    ASSERT_FALSE(p.refused);
    ASSERT_EQ(c.TugWarDataList().size(), 1u);
    // The expected values come from a default-built record, so the test still holds when a default
    // is changed.
    const tugwar::TugWarData defaults;
    EXPECT_EQ(c.TugWarDataList()[0].StartProgress(), defaults.StartProgress())
        << "a start at the end is decided";
    EXPECT_EQ(c.TugWarDataList()[0].AddPlayerProgress(), defaults.AddPlayerProgress());
    EXPECT_EQ(c.TugWarDataList()[0].RemoveProgress(), defaults.RemoveProgress());
    // A negative reward becomes 0, written out here so that a default which paid something would
    // be noticed.
    EXPECT_EQ(c.TugWarDataList()[0].Reward(), 0);
    EXPECT_NE(p.log.find("_startProgress"), std::string::npos) << p.log;
  }
  {
    glassbridge::GlassBridgeConfig c;
    const Parsed p = Parse(
        R"({"_glassBridgeData": [{"_countLine": -3, "_maxOneLine": [0, 2], "_lightColorLevel": [2, 0, 0, 1]}]})",
        c);
    ASSERT_FALSE(p.refused);
    const glassbridge::GlassBridgeData defaults;
    // All three fields are bad: a negative row count, a run range starting at 0, and a colour
    // whose first component, 2, is out of range. The colour falls back as a whole, so its three
    // good components are dropped along with the bad one.
    EXPECT_EQ(c.GlassBridgeDataList()[0].CountLine(), defaults.CountLine());
    EXPECT_EQ(c.GlassBridgeDataList()[0].MaxOneLine(), defaults.MaxOneLine())
        << "a run of no rows never ends";
    EXPECT_EQ(c.GlassBridgeDataList()[0]._lightColorLevel, defaults._lightColorLevel);
    EXPECT_NE(p.log.find("_maxOneLine"), std::string::npos) << p.log;
  }
  {
    redlight::RedLightGreenLightConfig c;
    const Parsed p = Parse(
        R"({"_redLightGreenLightData": [{"_timeRotate": 0, "_botReaction": [0.9, 0.1], "_botSpeed": [1, "x"]}]})",
        c);
    ASSERT_FALSE(p.refused);
    const redlight::RedLightGreenLightData defaults;
    EXPECT_EQ(c.RedLightGreenLightDataList()[0].TimeRotate(), defaults.TimeRotate())
        << "a light of no length flickers";
    // The reaction range is refused because its ends are reversed, 0.9 before 0.1, and the speed
    // range because one end is a text. Neither is sorted or half kept.
    EXPECT_EQ(c.RedLightGreenLightDataList()[0]._botReaction, defaults._botReaction);
    EXPECT_EQ(c.RedLightGreenLightDataList()[0]._botSpeed, defaults._botSpeed);
  }
}

// Regression: an outfit listed twice in the catalogue was offered and counted twice.
TEST_F(MiniGameConfigs, AnOutfitListedTwiceOrUnknownIsLeftOut) {
  SkinInformationConfig c;
  const Parsed p = Parse(
      R"({"_skinsInformation": [{"_typeSkin": 1, "_chance": 2}, {"_typeSkin": 1}, {"_typeSkin": 99}, {"_typeSkin": 0}]})",
      c);
  ASSERT_FALSE(p.refused);
  // Four records are read: the second repeats outfit 1 and the third has the unknown number 99,
  // which leaves two, in file order.
  ASSERT_EQ(c.SkinsInformation().size(), 2u);
  // The file numbers outfits from 0, so 1 is Skin2 and 0 is Skin1.
  EXPECT_EQ(c.SkinsInformation()[0].TypeSkin(), hc::profile::TypeSkinEnum::Skin2);
  // The chance of 2 comes from the first record for this outfit; the repeated one, which gives no
  // chance, must not overwrite it.
  EXPECT_EQ(c.SkinsInformation()[0].Chance(), 2.0f);
  EXPECT_EQ(c.SkinsInformation()[1].TypeSkin(), hc::profile::TypeSkinEnum::Skin1);
  EXPECT_NE(p.log.find("again"), std::string::npos) << p.log;
}

TEST_F(MiniGameConfigs, TheShippedFilesReadWithoutAWord) {
  hc::engine::LogCapture logs;
  // Lines below a warning are not collected, so ordinary load messages don't fail the check
  // further down.
  logs.SetLowest(hc::engine::LogLevel::Warning);
  const auto tug = hc::engine::Resources::Load<tugwar::TugWarConfig>("minigames/TugWarConfig");
  const auto bridge =
      hc::engine::Resources::Load<glassbridge::GlassBridgeConfig>("minigames/GlassBridgeConfig");
  const auto light =
      hc::engine::Resources::Load<redlight::RedLightGreenLightConfig>("minigames/RedLightGreenLightConfig");
  const auto skins = hc::engine::Resources::Load<SkinInformationConfig>("minigames/SkinInformationConfig");
  // This has to stop the test if a file is missing, because the checks below read through all four
  // pointers.
  ASSERT_TRUE(tug && bridge && light && skins);
  // The message after << is evaluated when the check fails, and then there is at least one entry,
  // so front() is not called on an empty list.
  EXPECT_TRUE(logs.Entries().empty()) << logs.Entries().front().text;
  EXPECT_EQ(skins->SkinsInformation().size(), 9u) << "every outfit of the character is in the catalogue";
  // The first level of each game must pay something. An out-of-range reward would have been read
  // as 0 in the tug of war, as shown above, so a positive one also means the file's own number was
  // accepted.
  EXPECT_GT(tug->TugWarDataList().front().Reward(), 0);
  EXPECT_GT(bridge->GlassBridgeDataList().front().Reward(), 0);
  EXPECT_GT(light->RedLightGreenLightDataList().front().Reward(), 0);
}

}  // namespace
