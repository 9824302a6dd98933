/*
 * Checks how the achievement configuration is read from JSON, and that the shipped one fits the
 * game's texts and icons. The first tests build small JSON objects in code, run them through
 * FromJson and look at both the entries that remain and the errors logged. The last one loads the
 * real resource and follows its text keys into the localization table and its sprite names to
 * image files. The log is shared by everything in a test, so it is cleared before each parse whose
 * errors are then searched for.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/core/FileSystem.h"
#include "engine/core/Resources.h"
#include "game/services/AchievementConfig.h"
#include "game/services/AchievementsController.h"
#include "tests/support/EngineTest.h"

namespace hc::testing {
namespace {

using profile::AchievementNames;
using services::AchievementConfig;
using services::StatisticValues;

AchievementConfig Parse(const nlohmann::json& j) {
  AchievementConfig config;
  FromJson(j, config);
  return config;
}

// The limit is a JSON value and not an int, so that a fraction, a string or a number too large for
// an int can go through the same builder as a good one.
nlohmann::json Entry(const char* id, const char* stat, nlohmann::json limit) {
  return {{"Id", id}, {"StatValue", stat}, {"Limit", limit}, {"TitleKey", "t"}, {"DescriptionKey", "d"}};
}

class AchievementConfigTest : public EngineTest {};

TEST_F(AchievementConfigTest, EntriesThatCantBeAchievementsAreLeftOutNamingTheProblem) {
  const struct {
    nlohmann::json entry;
    // Searched for as a part of the logged text, so a case may give only the beginning. The 1e12
    // case does, which keeps the printed form of that number out of the test.
    const char* error;
  } cases[] = {
      {Entry("Upgrade2", "Upgrade1", 1),
       "AchievementInfo: Id 'Upgrade2' is no member; the entry is left out"},
      {Entry("Upgrade1", "upgrade1", 1),
       "AchievementInfo: StatValue 'upgrade1' is no member; the entry is left out"},
      {Entry("Upgrade1", "Upgrade1", -1),
       "AchievementInfo: Upgrade1: Limit -1 is not a whole number in [0, 1000000000]"},
      {Entry("Upgrade1", "Upgrade1", 2.5), "AchievementInfo: Upgrade1: Limit 2.5 is not a whole number"},
      {Entry("Upgrade1", "Upgrade1", "3"), "AchievementInfo: Upgrade1: Limit \"3\" is not a whole number"},
      {Entry("Upgrade1", "Upgrade1", 1e12), "AchievementInfo: Upgrade1: Limit"},
      {{{"Id", 7}, {"StatValue", "Upgrade1"}}, "AchievementInfo: Id is not a member name"},
      {{{"StatValue", "Upgrade1"}}, "AchievementInfo: Id is not a member name"},
      {"Upgrade1", "AchievementInfo: an entry is not an object"},
  };
  for (const auto& c : cases) {
    // Two cases expect the same message about the Id; without this the first one's error would
    // satisfy the second.
    logs.Clear();
    // The good entry in front shows that a bad one takes out only itself: one entry must remain,
    // and it must be CompleteCookie1.
    const AchievementConfig config =
        Parse({{"Achievements", {Entry("CompleteCookie1", "CompleteCookie1", 1), c.entry}}});
    ASSERT_EQ(config.Achievements.size(), 1u) << c.entry.dump();
    EXPECT_EQ(config.Achievements[0].Id, AchievementNames::CompleteCookie1);
    bool named = false;
    for (const auto& e : logs.Entries())
      named |= e.level == engine::LogLevel::Error && e.text.find(c.error) != std::string::npos;
    EXPECT_TRUE(named) << c.entry.dump() << " should log " << c.error;
  }

  // Both entries share the Id but differ in statistic and limit, so the statistic tells which of
  // them survived.
  logs.Clear();
  const AchievementConfig twice =
      Parse({{"Achievements", {Entry("Upgrade1", "Upgrade1", 1), Entry("Upgrade1", "UnlockSkin1", 3)}}});
  ASSERT_EQ(twice.Achievements.size(), 1u);
  EXPECT_EQ(twice.Achievements[0].StatValue, StatisticValues::Upgrade1) << "the first entry stays";
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error,
                            "AchievementConfig: Upgrade1 is configured twice; the second entry is left out"));
}

TEST_F(AchievementConfigTest, TheLookupGoesByMemberName) {
  const AchievementConfig config = Parse(
      {{"Achievements", {Entry("Upgrade1", "Upgrade1", 4)}}, {"_keyLeadBoardGooglePlayServiceId", "board"}});
  EXPECT_EQ(config._keyLeadBoardGooglePlayServiceId, "board");
  EXPECT_EQ(config._keyLeadBoardGameCenterServiceId, "");
  ASSERT_TRUE(config.TryGetValue("Upgrade1").has_value());
  EXPECT_EQ(config.TryGetValue("Upgrade1")->Limit, 4);
  // The match is exact: another case, a digit, an empty text and a trailing space all miss.
  // CompleteCookie1 is a real member, but this configuration has no entry for it.
  for (const char* missing : {"CompleteCookie1", "upgrade1", "7", "", "Upgrade1 "})
    EXPECT_FALSE(config.TryGetValue(missing).has_value()) << missing;
}

// The shipped configuration: ten achievements, one per member, each watching its own statistic,
// with texts in all six languages and an icon.
TEST_F(AchievementConfigTest, TheShippedAchievementsAreCompleteInEveryLanguage) {
  const auto config = engine::Resources::Load<AchievementConfig>(AchievementConfig::kResource);
  ASSERT_TRUE(config.has_value());
  // A bad entry is dropped with an error while the rest still loads, so a config that has a value
  // is not proof enough.
  for (const auto& e : logs.Entries()) EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
  ASSERT_EQ(config->Achievements.size(), services::kAllStatistics.size());

  pugi::xml_document table;
  ASSERT_TRUE(table.load_file((engine::FileSystem::ContentDir() / "Localization.xml").c_str()));
  const auto texts = table.child("texts");
  std::set<std::string> ids;
  for (const auto& info : config->Achievements) {
    const std::string name(services::ToString(info.Id));
    ids.insert(name);
    // The two enums are separate types, so their numbers are compared; reordering the members of
    // just one of them breaks this.
    EXPECT_EQ(static_cast<int>(info.StatValue), static_cast<int>(info.Id)) << name;
    EXPECT_FALSE(info.GooglePlayServiceId.empty()) << name;
    for (const std::string& key : {info.TitleKey, info.DescriptionKey}) {
      // Each text is an element named after its key, with one attribute per language.
      const auto node = texts.child(key.c_str());
      ASSERT_TRUE(node) << name << ": no text " << key;
      // A missing attribute reads as the default "", so it fails the same way as an empty
      // translation.
      for (const char* language : {"EN", "RU", "CN", "JP", "DE", "PT"})
        EXPECT_STRNE(node.attribute(language).as_string(""), "") << key << " " << language;
    }
    const auto icon = engine::Resources::PathOf(info.iconSprite, ".png");
    const auto png = engine::FileSystem::ReadFile(icon);
    ASSERT_TRUE(png.has_value()) << name << ": no icon " << icon;
    // The hex escape ends at P, which is no hex digit, so the literal is the four bytes that open
    // a PNG file. A shorter file gives a shorter substr and fails the comparison without throwing.
    EXPECT_EQ(png->substr(0, 4), "\x89PNG") << icon;
  }
  EXPECT_EQ(ids.size(), services::kAllStatistics.size()) << "one entry per achievement";

  // The level statistics add one per win only from their level on, so they are earned at 1.
  for (auto id : {AchievementNames::CompleteCookie1, AchievementNames::CompleteCookie5,
                  AchievementNames::CompleteCookie10, AchievementNames::CompleteCookie30,
                  AchievementNames::CompleteCookieAll})
    EXPECT_EQ(config->Find(id)->Limit, 1) << services::ToString(id);
}

}  // namespace
}  // namespace hc::testing
