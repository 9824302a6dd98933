#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/profile/GameData.h"
#include "game/profile/ProfileSerializer.h"

namespace hc::profile {
namespace {

// Every field away from its default, so a field the writer or reader forgets shows up.
GameData FullProfile() {
  GameData d;
  d.Version = "1.1";
  d.SoundValue = 0.0f;
  d.MusicValue = 0.1f;
  d.Vibration = false;
  d.TimeShowRateUse = true;
  auto& p = d.PlayerData;
  p.adsDisabled = true;
  p.Money = 2147483000LL;
  p.IdLastLevel = 41;
  p.IdLastMiniGameLevel = 5;
  p.CountToMiniGame = -2;
  p.CurrentMiniGameEnum = TypeMiniGameEnum::GlassBridge;
  p.CurrentTypeTool = TypeToolEnum::Tool7;
  p.UnlockTools = {TypeToolEnum::Tool1, TypeToolEnum::Tool15, TypeToolEnum::Tool7};
  p.UnlockToolAds = 4;
  p.UpgradeDatas = {UpgradeData(TypeUpgradeEnum::Money, 3), UpgradeData(TypeUpgradeEnum::ChanceError, 9)};
  p.GetAchievement = {AchievementNames::UpgradeMoneyMax, AchievementNames::CompleteCookie1};
  p.SkinData.CurrentTypeSkin = TypeSkinEnum::Skin9;
  p.SkinData.UnlockSkins = {TypeSkinEnum::Skin1, TypeSkinEnum::Skin9};
  p.CookieSkinData.CurrentTypeCookieSkin = TypeCookieSkinEnum::SkinCookie8;
  p.CookieSkinData.UnlockCookieSkins = {};
  p.CookieSkinData.IdUnlock = 6;
  p.CookieSkinData.PercentUnlock = 33.3f;
  p.CounterToCardBonus = 100;
  p.HalloweenModeData = {12, true};
  p.ChristmasModeData = {3, true};
  p.LocationData.CurrentTypeVisual = TypeVisualEnum::VisualBattleMode;
  p.LocationData.UnlockTypeVisual = {TypeVisualEnum::Visual1, TypeVisualEnum::Visual10,
                                     TypeVisualEnum::Visual10};
  p.LocationData.CountToUnlock = -7;
  p.ModeGameData.CurrentModeGame = base::TypeGameEnum::StickerMode;
  p.BattleModeData = {"Пчёлка \"quoted\" \\ 蜂", 0, 17, 4, 9223372036854775807LL};
  p.StickerModeData = {"2026-01-02T03:04:05", {0, 24, 7}, 24, true};
  p.DailyRewardData = SaveDailyRewardData(6, 2, true, true);
  auto& c = d.CreateData.CookieCreateData;
  CreateCookieData made{TypeBaseCookieEnum::Base50, TypeMainBackCookieEnum::MainBack15,
                        TypeCenterBackCookieEnum::CenterBack16, std::string(5000, 'A') + "=="};
  c.CreateCookieDataset = {made, CreateCookieData{}};
  c.UnlockBaseCookieList = {TypeBaseCookieEnum::Base2};
  c.UnlockMainBackCookieList = {TypeMainBackCookieEnum::None};
  c.UnlockCenterBackCookieList = {TypeCenterBackCookieEnum::CenterBack3};
  c.LastPlayCreateCookieData = made;
  c.IsFirstCookieCreated = true;
  c.IsCompleteFirstMode = true;
  d.TypeLanguage = TypeLanguageEnum::Russian;
  return d;
}

TEST(ProfileSerializerTest, FullProfileRoundTripsThroughTheFile) {
  const GameData full = FullProfile();
  const auto result = ProfileSerializer::FromFileText(ProfileSerializer::ToFileText(full));
  ASSERT_TRUE(result.data.has_value()) << result.error;
  EXPECT_TRUE(result.problems.empty()) << result.problems.front();
  EXPECT_EQ(*result.data, full);
}

TEST(ProfileSerializerTest, AbsentLastPlayedCookieStaysAbsentAndEmptyListsStayEmpty) {
  GameData d;
  d.PlayerData.UnlockTools.clear();
  d.PlayerData.LocationData.UnlockTypeVisual.clear();
  const auto result = ProfileSerializer::FromJson(ProfileSerializer::ToJson(d));
  ASSERT_TRUE(result.data);
  EXPECT_FALSE(result.data->CreateData.CookieCreateData.LastPlayCreateCookieData.has_value());
  EXPECT_TRUE(result.data->PlayerData.UnlockTools.empty());
  EXPECT_TRUE(result.data->PlayerData.LocationData.UnlockTypeVisual.empty());
}

TEST(ProfileSerializerTest, KeysFollowDeclarationOrderAtEveryLevel) {
  const auto j = nlohmann::ordered_json::parse(ProfileSerializer::ToJson(FullProfile()));
  std::vector<std::string> root;
  for (const auto& [k, v] : j.items()) root.push_back(k);
  EXPECT_EQ(root, (std::vector<std::string>{"Version", "SoundValue", "MusicValue", "Vibration",
                                            "TimeShowRateUse", "PlayerData", "CreateData", "TypeLanguage"}));
  std::vector<std::string> battle;
  for (const auto& [k, v] : j["PlayerData"]["BattleModeData"].items()) battle.push_back(k);
  EXPECT_EQ(battle, (std::vector<std::string>{"NickName", "Tickets", "CountCompleteBattle", "IdBot",
                                              "RatingPlayer"}));
  EXPECT_TRUE(j["PlayerData"]["CurrentTypeTool"].is_number_integer());
}

TEST(ProfileSerializerTest, UnknownKeysAreIgnoredAndMissingRecordsKeepTheirDefaults) {
  const auto result = ProfileSerializer::FromJson(R"({"Future":1,"PlayerData":{"Money":5,"Extra":[1,2]}})");
  ASSERT_TRUE(result.data);
  EXPECT_TRUE(result.problems.empty());
  GameData expected;
  expected.PlayerData.Money = 5;
  EXPECT_EQ(*result.data, expected);
}

// Hostile or damaged text: each case must end in a complete profile with the bad field at its
// default and a report naming the field.
struct BadField {
  const char* name;
  std::string json;
  std::string reportedPath;
};

class ProfileSerializerBadFieldTest : public ::testing::TestWithParam<BadField> {};

TEST_P(ProfileSerializerBadFieldTest, BadFieldKeepsItsDefaultAndIsReported) {
  const auto result = ProfileSerializer::FromJson(GetParam().json);
  ASSERT_TRUE(result.data.has_value()) << result.error;
  EXPECT_EQ(*result.data, GameData{});
  ASSERT_EQ(result.problems.size(), 1u);
  EXPECT_EQ(result.problems[0].rfind(GetParam().reportedPath + ":", 0), 0u) << result.problems[0];
}

std::string LongList(size_t n) {
  std::string s = "[";
  for (size_t i = 0; i < n; ++i) s += i ? ",0" : "0";
  return s + "]";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileSerializerBadFieldTest,
    ::testing::Values(
        BadField{"MoneyIsText", R"({"PlayerData":{"Money":"lots"}})", "PlayerData.Money"},
        BadField{"MoneyBeyond64Bits", R"({"PlayerData":{"Money":18446744073709551615}})", "PlayerData.Money"},
        BadField{"LevelBeyond32Bits", R"({"PlayerData":{"IdLastLevel":1099511627776}})",
                 "PlayerData.IdLastLevel"},
        BadField{"IntegerAsFraction", R"({"PlayerData":{"IdLastLevel":1.5}})", "PlayerData.IdLastLevel"},
        BadField{"FloatBeyondFloat", R"({"SoundValue":1e300})", "SoundValue"},
        BadField{"BoolAsNumber", R"({"Vibration":1})", "Vibration"},
        BadField{"RecordAsList", R"({"PlayerData":[]})", "PlayerData"},
        BadField{"NestedRecordAsText", R"({"PlayerData":{"SkinData":"x"}})", "PlayerData.SkinData"},
        BadField{"ListWithText", R"({"PlayerData":{"UnlockTools":[0,"Tool2"]}})", "PlayerData.UnlockTools"},
        BadField{"ListAsObject", R"({"PlayerData":{"UnlockTools":{}}})", "PlayerData.UnlockTools"},
        BadField{"HugeList",
                 R"({"PlayerData":{"UnlockTools":)" + LongList(ProfileSerializer::kMaxListItems + 1) + "}}",
                 "PlayerData.UnlockTools"},
        BadField{"HugeText",
                 R"({"PlayerData":{"BattleModeData":{"NickName":")" +
                     std::string(ProfileSerializer::kMaxTextBytes + 1, 'x') + "\"}}}",
                 "PlayerData.BattleModeData.NickName"},
        BadField{"EnumAsText", R"({"TypeLanguage":"Russian"})", "TypeLanguage"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Unreadable {
  const char* name;
  std::string text;
};

class ProfileSerializerUnreadableTest : public ::testing::TestWithParam<Unreadable> {};

TEST_P(ProfileSerializerUnreadableTest, TextThatIsNoProfileIsRefused) {
  const auto result = ProfileSerializer::FromJson(GetParam().text);
  EXPECT_FALSE(result.data.has_value());
  EXPECT_FALSE(result.error.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileSerializerUnreadableTest,
    ::testing::Values(Unreadable{"Empty", ""}, Unreadable{"Truncated", R"({"Version":"1.0",)"},
                      Unreadable{"List", "[1,2]"}, Unreadable{"Number", "3"},
                      Unreadable{"BrokenUtf8", "{\"Version\":\"\xC3\x28\"}"},
                      Unreadable{"DeepNesting", std::string(100000, '[') + std::string(100000, ']')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileSerializerTest, FileTextThatIsNotBase64IsRefused) {
  EXPECT_FALSE(ProfileSerializer::FromFileText("{\"Version\":\"1.0\"}").data.has_value());
  EXPECT_TRUE(
      ProfileSerializer::FromFileText(ProfileSerializer::ToFileText(GameData{}) + "\n").data.has_value());
}

TEST(ProfileSerializerTest, BrokenUtf8InATextStillSaves) {
  GameData d;
  d.PlayerData.BattleModeData.NickName = "bee\xFF";
  const auto result = ProfileSerializer::FromJson(ProfileSerializer::ToJson(d));
  ASSERT_TRUE(result.data);
  EXPECT_EQ(result.data->PlayerData.BattleModeData.NickName.rfind("bee", 0), 0u);
}

}  // namespace
}  // namespace hc::profile
