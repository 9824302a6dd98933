/*
 * Checks that profiles survive writing and reading, and how the reader treats text that is damaged
 * or holds impossible values. A result carries data, which is empty when the whole text is
 * refused, error with the reason for that, and problems with a line for each repaired field.
 * Damage is contained as narrowly as possible: a value is clamped, a list entry dropped or a field
 * left at its default, and only text that is no profile at all is refused. Tests build the
 * expected profile from GameData{} and compare it whole, so damage to a neighbouring field shows
 * too.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/profile/GameData.h"
#include "game/profile/ProfileSerializer.h"
#include "game/util/Base64.h"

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
  // The countdown has an upper limit but no lower one, so a negative value must come back
  // unrepaired.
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
  // A new profile has one cookie skin unlocked. The empty list must replace that default; a reader
  // that only appended to it would bring the skin back.
  p.CookieSkinData.UnlockCookieSkins = {};
  p.CookieSkinData.IdUnlock = 6;
  // Has no exact binary form, so the digits written must be enough to restore the very same float.
  p.CookieSkinData.PercentUnlock = 33.3f;
  p.CounterToCardBonus = 100;
  p.HalloweenModeData = {12, true};
  p.ChristmasModeData = {3, true};
  p.LocationData.CurrentTypeVisual = TypeVisualEnum::VisualBattleMode;
  // The repeated Visual10 checks that the reader does not remove duplicates, which UnlockLocation
  // can put there.
  p.LocationData.UnlockTypeVisual = {TypeVisualEnum::Visual1, TypeVisualEnum::Visual10,
                                     TypeVisualEnum::Visual10};
  p.LocationData.CountToUnlock = 7;
  p.ModeGameData.CurrentModeGame = base::TypeGameEnum::StickerMode;
  // Quotes and a backslash need escaping, and the letters take several bytes in UTF-8. Zero
  // tickets differ from the default of 3, and the rating is the largest 64-bit value, which would
  // lose digits if it passed through a double.
  p.BattleModeData = {"Пчёлка \"quoted\" \\ 蜂", 0, 17, 4, 9223372036854775807LL};
  p.StickerModeData = {"2026-01-02T03:04:05", {0, 24, 7}, 24, true};
  p.DailyRewardData = SaveDailyRewardData(6, 2, true, true);
  auto& c = d.CreateData.CookieCreateData;
  // Used both in the list and as the last played cookie, with a long icon text.
  CreateCookieData made{TypeBaseCookieEnum::Base50, TypeMainBackCookieEnum::MainBack15,
                        TypeCenterBackCookieEnum::CenterBack16, std::string(5000, 'A') + "=="};
  c.CreateCookieDataset = {made, CreateCookieData{}};
  c.UnlockBaseCookieList = {TypeBaseCookieEnum::Base2};
  c.UnlockMainBackCookieList = {TypeMainBackCookieEnum::None};
  c.UnlockCenterBackCookieList = {TypeCenterBackCookieEnum::CenterBack3};
  // Absent by default, so it must be set here for the round trip to cover the optional record.
  c.LastPlayCreateCookieData = made;
  c.IsFirstCookieCreated = true;
  c.IsCompleteFirstMode = true;
  d.TypeLanguage = TypeLanguageEnum::Russian;
  return d;
}

// Takes the full path through JSON and Base64 and back. An empty problem list is required as well
// as equality, since a valid profile must load without any repair.
TEST(ProfileSerializerTest, FullProfileRoundTripsThroughTheFile) {
  const GameData full = FullProfile();
  const auto result = ProfileSerializer::FromFileText(ProfileSerializer::ToFileText(full));
  ASSERT_TRUE(result.data.has_value()) << result.error;
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(result.problems.empty()) << result.problems.front();
  EXPECT_EQ(*result.data, full);
}

// Both lists hold one entry in a new profile. Reading back empty lists shows that the reader tells
// a list written as [] from a missing key, which would keep the default entry. The optional cookie
// must not turn into a default one either.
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
  // Parsed as ordered_json because the plain json type sorts its keys, which would hide the order
  // in the text.
  const auto j = nlohmann::ordered_json::parse(ProfileSerializer::ToJson(FullProfile()));
  std::vector<std::string> root;
  for (const auto& [k, v] : j.items()) root.push_back(k);
  EXPECT_EQ(root, (std::vector<std::string>{"Version", "SoundValue", "MusicValue", "Vibration",
                                            "TimeShowRateUse", "PlayerData", "CreateData", "TypeLanguage"}));
  std::vector<std::string> battle;
  for (const auto& [k, v] : j["PlayerData"]["BattleModeData"].items()) battle.push_back(k);
  EXPECT_EQ(battle, (std::vector<std::string>{"NickName", "Tickets", "CountCompleteBattle", "IdBot",
                                              "RatingPlayer"}));
  // Enumerations are stored by number, so renaming an enumerator leaves files readable, while
  // renumbering one would change their meaning.
  EXPECT_TRUE(j["PlayerData"]["CurrentTypeTool"].is_number_integer());
}

// A file with extra keys loads without a report, and a record that lacks fields is filled from its
// defaults: only Money differs from a new profile.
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
  // The dotted path with which the report must begin, up to its colon.
  std::string reportedPath;
};

class ProfileSerializerBadFieldTest : public ::testing::TestWithParam<BadField> {};

// Comparing with a whole new profile shows that the bad field fell back and that nothing else was
// touched on the way.
TEST_P(ProfileSerializerBadFieldTest, BadFieldKeepsItsDefaultAndIsReported) {
  const auto result = ProfileSerializer::FromJson(GetParam().json);
  ASSERT_TRUE(result.data.has_value()) << result.error;
  EXPECT_EQ(*result.data, GameData{});
  ASSERT_EQ(result.problems.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // added colon keeps PlayerData from matching a report about PlayerData.Money.
  EXPECT_EQ(result.problems[0].rfind(GetParam().reportedPath + ":", 0), 0u) << result.problems[0];
}

// Builds a JSON list of n zeros: 3 gives [0,0,0] and 0 gives []. The comma goes before every item
// but the first.
std::string LongList(size_t n) {
  std::string s = "[";
  for (size_t i = 0; i < n; ++i) s += i ? ",0" : "0";
  return s + "]";
}

// Wrong types and unrepresentable numbers fall back to the default instead of being converted:
// 18446744073709551615 is 2^64-1, 1099511627776 is 2^40, and 1e300 exceeds a float's range. The
// huge list and text are one item and one byte over their limits. An entry of the wrong type
// spoils its whole list, so in the last case 999 must not leave a report of its own beside the one
// for the list.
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
        BadField{"EnumAsText", R"({"TypeLanguage":"Russian"})", "TypeLanguage"},
        // Used to refuse the whole file: the parser stops at the first byte that is not UTF-8.
        BadField{"TextNotUtf8", "{\"Version\":\"\xC3\x28\"}", "Version"},
        BadField{"ListEntryOfTheWrongTypeAfterAnUnknownOne",
                 R"({"PlayerData":{"UnlockTools":[999,"Tool2"]}})", "PlayerData.UnlockTools"}),
    [](const auto& info) { return std::string(info.param.name); });

// Values of the right type that the game never writes: each is repaired to the nearest value the
// field may hold (a number), its default (an enumeration) or dropped (a list entry), with one
// report naming the field. These used to be kept and written back.
struct OutOfRange {
  const char* name;
  std::string json;
  std::string reportedPath;
  // An empty function means that the repaired value equals the default. It receives a new profile,
  // so a case spells out only its difference.
  void (*expect)(GameData&);  // turns a new profile into the expected repair
};

class ProfileSerializerOutOfRangeTest : public ::testing::TestWithParam<OutOfRange> {};

// Requires the exact repaired profile and a single report. Writing the repair and reading it again
// must then give no reports, otherwise the same profile would be repaired at each load.
TEST_P(ProfileSerializerOutOfRangeTest, ValueIsRepairedAndReportedOnce) {
  const auto result = ProfileSerializer::FromJson(GetParam().json);
  ASSERT_TRUE(result.data.has_value()) << result.error;
  GameData expected;
  GetParam().expect(expected);
  EXPECT_EQ(*result.data, expected);
  ASSERT_EQ(result.problems.size(), 1u);
  EXPECT_EQ(result.problems[0].rfind(GetParam().reportedPath + ":", 0), 0u) << result.problems[0];
  // The repair is a profile the game could have written itself.
  EXPECT_TRUE(ProfileSerializer::FromJson(ProfileSerializer::ToJson(*result.data)).problems.empty());
}

// Wraps fields into a minimal file: "Money":-5 becomes {"PlayerData":{"Money":-5}}. All other
// fields stay at their defaults.
std::string Player(const std::string& fields) {
  return R"({"PlayerData":{)" + fields + "}}";
}
// Same for the creator's fields, which lie one record deeper.
std::string Creator(const std::string& fields) {
  return R"({"CreateData":{"CookieCreateData":{)" + fields + "}}}";
}

// Numbers move to the nearest end of their range, not to the default: a card counter of -3 becomes
// 0 although a new profile has 3, and 101 becomes 100. Unknown enumeration values take the field's
// default. In lists of plain values the bad entry goes and the rest keep their order; the reported
// index is the position in the file, so [0,25,24] names entry 1 and leaves 0 and 24. An upgrade of
// unknown type loses its whole entry, while a negative level is only raised to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileSerializerOutOfRangeTest,
    ::testing::Values(
        OutOfRange{"NegativeMoney", Player(R"("Money":-5)"), "PlayerData.Money", [](GameData&) {}},
        OutOfRange{"LastLevelMinusOne", Player(R"("IdLastLevel":-1)"), "PlayerData.IdLastLevel",
                   [](GameData&) {}},
        OutOfRange{"NegativeMiniGameWins", Player(R"("IdLastMiniGameLevel":-4)"),
                   "PlayerData.IdLastMiniGameLevel", [](GameData&) {}},
        OutOfRange{"MiniGameCountdownAboveItsReset", Player(R"("CountToMiniGame":999)"),
                   "PlayerData.CountToMiniGame", [](GameData&) {}},
        OutOfRange{"UnknownLanguage", R"({"TypeLanguage":999})", "TypeLanguage", [](GameData&) {}},
        OutOfRange{"NegativeLanguage", R"({"TypeLanguage":-1})", "TypeLanguage", [](GameData&) {}},
        OutOfRange{"UnknownMiniGame", Player(R"("CurrentMiniGameEnum":3)"), "PlayerData.CurrentMiniGameEnum",
                   [](GameData&) {}},
        OutOfRange{"UnknownCurrentTool", Player(R"("CurrentTypeTool":999)"), "PlayerData.CurrentTypeTool",
                   [](GameData&) {}},
        OutOfRange{"UnknownToolInTheUnlocks", Player(R"("UnlockTools":[0,999,3])"), "PlayerData.UnlockTools[1]",
                   [](GameData& d) { d.PlayerData.UnlockTools = {TypeToolEnum::Tool1, TypeToolEnum::Tool4}; }},
        OutOfRange{"UnknownAchievement", Player(R"("GetAchievement":[-1,2])"), "PlayerData.GetAchievement[0]",
                   [](GameData& d) { d.PlayerData.GetAchievement = {AchievementNames::CompleteCookie10}; }},
        OutOfRange{"VideoCounterAboveFive", Player(R"("UnlockToolAds":6)"), "PlayerData.UnlockToolAds",
                   [](GameData& d) { d.PlayerData.UnlockToolAds = 5; }},
        OutOfRange{"VideoCounterNegative", Player(R"("UnlockToolAds":-1)"), "PlayerData.UnlockToolAds",
                   [](GameData&) {}},
        OutOfRange{"CardCounterAboveHundred", Player(R"("CounterToCardBonus":101)"),
                   "PlayerData.CounterToCardBonus", [](GameData& d) { d.PlayerData.CounterToCardBonus = 100; }},
        OutOfRange{"CardCounterNegative", Player(R"("CounterToCardBonus":-3)"), "PlayerData.CounterToCardBonus",
                   [](GameData& d) { d.PlayerData.CounterToCardBonus = 0; }},
        OutOfRange{"SoundAboveOne", R"({"SoundValue":1.5})", "SoundValue", [](GameData&) {}},
        OutOfRange{"MusicNegative", R"({"MusicValue":-1})", "MusicValue",
                   [](GameData& d) { d.MusicValue = 0.0f; }},
        OutOfRange{"UnknownSkin", Player(R"("SkinData":{"CurrentTypeSkin":9})"),
                   "PlayerData.SkinData.CurrentTypeSkin", [](GameData&) {}},
        OutOfRange{"UnknownSkinInTheUnlocks", Player(R"("SkinData":{"UnlockSkins":[0,9]})"),
                   "PlayerData.SkinData.UnlockSkins[1]", [](GameData&) {}},
        OutOfRange{"UnknownCookieSkin", Player(R"("CookieSkinData":{"CurrentTypeCookieSkin":-1})"),
                   "PlayerData.CookieSkinData.CurrentTypeCookieSkin", [](GameData&) {}},
        OutOfRange{"NegativeCookieSkinTarget", Player(R"("CookieSkinData":{"IdUnlock":-1})"),
                   "PlayerData.CookieSkinData.IdUnlock", [](GameData&) {}},
        OutOfRange{"SkinPercentAboveHundred", Player(R"("CookieSkinData":{"PercentUnlock":100.5})"),
                   "PlayerData.CookieSkinData.PercentUnlock",
                   [](GameData& d) { d.PlayerData.CookieSkinData.PercentUnlock = 100.0f; }},
        OutOfRange{"SkinPercentNegative", Player(R"("CookieSkinData":{"PercentUnlock":-0.5})"),
                   "PlayerData.CookieSkinData.PercentUnlock", [](GameData&) {}},
        OutOfRange{"UnknownUpgradeDropsItsEntry",
                   Player(R"("UpgradeDatas":[{"TypeUpgrade":7,"Level":3},{"TypeUpgrade":1,"Level":2}])"),
                   "PlayerData.UpgradeDatas[0].TypeUpgrade",
                   [](GameData& d) { d.PlayerData.UpgradeDatas = {UpgradeData(TypeUpgradeEnum::Money, 2)}; }},
        OutOfRange{"NegativeUpgradeLevel", Player(R"("UpgradeDatas":[{"TypeUpgrade":1,"Level":-1}])"),
                   "PlayerData.UpgradeDatas[0].Level",
                   [](GameData& d) { d.PlayerData.UpgradeDatas = {UpgradeData(TypeUpgradeEnum::Money, 0)}; }},
        OutOfRange{"NegativeHalloweenLevel", Player(R"("HalloweenModeData":{"IdLastLevel":-1})"),
                   "PlayerData.HalloweenModeData.IdLastLevel", [](GameData&) {}},
        OutOfRange{"NegativeChristmasLevel", Player(R"("ChristmasModeData":{"IdLastLevel":-1})"),
                   "PlayerData.ChristmasModeData.IdLastLevel", [](GameData&) {}},
        OutOfRange{"UnknownLocation", Player(R"("LocationData":{"CurrentTypeVisual":11})"),
                   "PlayerData.LocationData.CurrentTypeVisual", [](GameData&) {}},
        OutOfRange{"UnknownLocationInTheUnlocks", Player(R"("LocationData":{"UnlockTypeVisual":[1,100,101]})"),
                   "PlayerData.LocationData.UnlockTypeVisual[2]",
                   [](GameData& d) {
                     // 100 is a known location and stays although 11 is not, so the check has to
                     // go by known values and not by one unbroken range. Only 101 is dropped,
                     // reported at its place in the file.
                     d.PlayerData.LocationData.UnlockTypeVisual = {TypeVisualEnum::Visual1,
                                                                   TypeVisualEnum::VisualHalloweenMode};
                   }},
        OutOfRange{"NegativeLocationCounter", Player(R"("LocationData":{"CountToUnlock":-7})"),
                   "PlayerData.LocationData.CountToUnlock", [](GameData&) {}},
        OutOfRange{"UnknownGameMode", Player(R"("ModeGameData":{"CurrentModeGame":6})"),
                   "PlayerData.ModeGameData.CurrentModeGame", [](GameData&) {}},
        OutOfRange{"NegativeTickets", Player(R"("BattleModeData":{"Tickets":-1})"),
                   "PlayerData.BattleModeData.Tickets", [](GameData& d) { d.PlayerData.BattleModeData.Tickets = 0; }},
        OutOfRange{"NegativeBattleWins", Player(R"("BattleModeData":{"CountCompleteBattle":-1})"),
                   "PlayerData.BattleModeData.CountCompleteBattle", [](GameData&) {}},
        OutOfRange{"NegativeBot", Player(R"("BattleModeData":{"IdBot":-1})"), "PlayerData.BattleModeData.IdBot",
                   [](GameData&) {}},
        OutOfRange{"NegativeRating", Player(R"("BattleModeData":{"RatingPlayer":-1})"),
                   "PlayerData.BattleModeData.RatingPlayer", [](GameData&) {}},
        OutOfRange{"StickerBeyondTheBook", Player(R"("StickerModeData":{"IdUnlockStickerList":[0,25,24]})"),
                   "PlayerData.StickerModeData.IdUnlockStickerList[1]",
                   [](GameData& d) { d.PlayerData.StickerModeData.IdUnlockStickerList = {0, 24}; }},
        OutOfRange{"TargetStickerBeyondTheBook", Player(R"("StickerModeData":{"CurrentUnlockingSticker":25})"),
                   "PlayerData.StickerModeData.CurrentUnlockingSticker",
                   [](GameData& d) { d.PlayerData.StickerModeData.CurrentUnlockingSticker = 24; }},
        OutOfRange{"DailyRewardDayBelowNone", Player(R"("DailyRewardData":{"IdDay":-2})"),
                   "PlayerData.DailyRewardData.IdDay", [](GameData&) {}},
        OutOfRange{"DailyRewardItemNegative", Player(R"("DailyRewardData":{"Item":-1})"),
                   "PlayerData.DailyRewardData.Item", [](GameData&) {}},
        OutOfRange{"UnknownPartKeepsTheMadeCookie",
                   Creator(R"("CreateCookieDataset":[{"_typeBaseCookie":50,"_cookieIconString":"icon"}])"),
                   "CreateData.CookieCreateData.CreateCookieDataset[0]._typeBaseCookie",
                   [](GameData& d) {
                     // A made cookie is kept even if one of its parts is unknown. The part falls
                     // back to Base1 and the icon text stays, whereas an upgrade of unknown type
                     // is dropped.
                     d.CreateData.CookieCreateData.CreateCookieDataset = {
                         CreateCookieData{TypeBaseCookieEnum::Base1, TypeMainBackCookieEnum::None,
                                          TypeCenterBackCookieEnum::None, "icon"}};
                   }},
        OutOfRange{"UnknownPartOfTheLastPlayedCookie",
                   Creator(R"("LastPlayCreateCookieData":{"_typeCenterBackCookie":17})"),
                   "CreateData.CookieCreateData.LastPlayCreateCookieData._typeCenterBackCookie",
                   [](GameData& d) { d.CreateData.CookieCreateData.LastPlayCreateCookieData = CreateCookieData{}; }},
        OutOfRange{"UnknownBaseInTheUnlocks", Creator(R"("UnlockBaseCookieList":[49,50])"),
                   "CreateData.CookieCreateData.UnlockBaseCookieList[1]",
                   [](GameData& d) { d.CreateData.CookieCreateData.UnlockBaseCookieList = {TypeBaseCookieEnum::Base50}; }},
        OutOfRange{"UnknownMainBackInTheUnlocks", Creator(R"("UnlockMainBackCookieList":[16])"),
                   "CreateData.CookieCreateData.UnlockMainBackCookieList[0]", [](GameData&) {}},
        OutOfRange{"UnknownCenterBackInTheUnlocks", Creator(R"("UnlockCenterBackCookieList":[-1])"),
                   "CreateData.CookieCreateData.UnlockCenterBackCookieList[0]", [](GameData&) {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every range is closed: a value at either end is one the game writes and must read back as it is.
TEST(ProfileSerializerTest, ValuesAtTheEndsOfEveryRangeReadBackWithoutRepair) {
  // Two profiles hold the lower and upper ends. Together with the cases just outside the ranges
  // they fix each limit from both sides: 100 for the card counter passes here, and 101 is clamped
  // above.
  constexpr int kIntMax = std::numeric_limits<int>::max();
  constexpr std::int64_t kLongMax = std::numeric_limits<std::int64_t>::max();
  GameData low;
  low.SoundValue = 0.0f;
  low.MusicValue = 0.0f;
  auto& l = low.PlayerData;
  l.Money = 0;
  // The countdown has no lower limit of its own, so the smallest int stands in for its lower end.
  l.CountToMiniGame = std::numeric_limits<int>::min();
  l.UnlockToolAds = 0;
  l.CounterToCardBonus = 0;
  l.CookieSkinData.PercentUnlock = 0.0f;
  // The default value, and the lowest one allowed; -2 is raised to it.
  l.DailyRewardData.IdDay = -1;
  l.StickerModeData = {"", {0}, 0, false};
  l.UpgradeDatas = {UpgradeData(TypeUpgradeEnum::ChanceError, 0)};
  l.CurrentTypeTool = TypeToolEnum::Tool1;
  l.LocationData.CurrentTypeVisual = TypeVisualEnum::Default;

  GameData high;
  auto& h = high.PlayerData;
  high.SoundValue = 1.0f;
  high.MusicValue = 1.0f;
  h.Money = kLongMax;
  h.IdLastLevel = kIntMax;
  h.IdLastMiniGameLevel = kIntMax;
  // The value the countdown is reset to after a mini-game, and its upper limit.
  h.CountToMiniGame = 3;
  h.UnlockToolAds = 5;
  h.CounterToCardBonus = 100;
  h.CookieSkinData.IdUnlock = kIntMax;
  h.CookieSkinData.PercentUnlock = 100.0f;
  h.HalloweenModeData.IdLastLevel = kIntMax;
  h.ChristmasModeData.IdLastLevel = kIntMax;
  h.LocationData.CountToUnlock = kIntMax;
  h.LocationData.CurrentTypeVisual = TypeVisualEnum::VisualBattleMode;
  // The three counts are 32-bit and the rating is 64-bit, so each gets the largest value of its
  // own type.
  h.BattleModeData = {"", kIntMax, kIntMax, kIntMax, kLongMax};
  // Sticker numbers run from 0 to 24, both for the unlocked list and for the current target.
  h.StickerModeData = {"", {24}, 24, false};
  h.DailyRewardData = SaveDailyRewardData(kIntMax, kIntMax, false, false);
  h.UpgradeDatas = {UpgradeData(TypeUpgradeEnum::Money, kIntMax)};
  h.CurrentTypeTool = TypeToolEnum::Tool15;
  h.CurrentMiniGameEnum = TypeMiniGameEnum::GlassBridge;
  h.GetAchievement = {AchievementNames::UpgradeMoneyMax};
  h.SkinData.CurrentTypeSkin = TypeSkinEnum::Skin9;
  h.CookieSkinData.CurrentTypeCookieSkin = TypeCookieSkinEnum::SkinCookie8;
  h.ModeGameData.CurrentModeGame = base::TypeGameEnum::StickerMode;
  high.CreateData.CookieCreateData.UnlockMainBackCookieList = {TypeMainBackCookieEnum::MainBack15};
  high.CreateData.CookieCreateData.UnlockCenterBackCookieList = {TypeCenterBackCookieEnum::CenterBack16};
  high.TypeLanguage = TypeLanguageEnum::Russian;

  // Goes over pointers to avoid copying the profiles. Equality alone would not do: the problem
  // list must be empty too, because a limit value could be reported and set to itself.
  for (const GameData* d : {&low, &high}) {
    const auto result = ProfileSerializer::FromJson(ProfileSerializer::ToJson(*d));
    ASSERT_TRUE(result.data);
    EXPECT_TRUE(result.problems.empty()) << result.problems.front();
    EXPECT_EQ(*result.data, *d);
  }
}

// The limit is the last length the reader takes, so a list the game filled up to it reads back.
TEST(ProfileSerializerTest, AListExactlyAtTheLimitReadsBack) {
  // Fills a list and a text to their limits at once; one item or one byte more is refused in the
  // bad-field cases. Going through the file form also shows that such a profile stays under the
  // file size limit.
  GameData d;
  d.PlayerData.LocationData.UnlockTypeVisual.assign(ProfileSerializer::kMaxListItems,
                                                    TypeVisualEnum::Visual2);
  d.PlayerData.BattleModeData.NickName = std::string(ProfileSerializer::kMaxTextBytes, 'n');
  const auto result = ProfileSerializer::FromFileText(ProfileSerializer::ToFileText(d));
  ASSERT_TRUE(result.data);
  EXPECT_TRUE(result.problems.empty()) << result.problems.front();
  EXPECT_EQ(*result.data, d);
}

// One text that is not UTF-8 used to cost the whole profile; now only that field.
TEST(ProfileSerializerTest, TextsThatAreNotUtf8FallBackAloneAndTheRestLoads) {
  // Three kinds of invalid bytes: FF does not occur in UTF-8, C0 AF is an overlong form, and ED A0
  // 80 encodes a surrogate. The last stands in an unknown key, which is ignored like other unknown
  // keys and gets no report.
  const std::string json =
      "{\"PlayerData\":{\"Money\":40,\"BattleModeData\":{\"NickName\":\"bee\xFF\",\"Tickets\":9}},"
      "\"CreateData\":{\"CookieCreateData\":{\"CreateCookieDataset\":["
      "{\"_typeBaseCookie\":2,\"_cookieIconString\":\"a\xC0\xAF\"},"
      "{\"_typeBaseCookie\":4,\"_cookieIconString\":\"fine\"}]}},"
      "\"Unknown\xED\xA0\x80\":1,\"TypeLanguage\":1}";
  const auto result = ProfileSerializer::FromJson(json);
  ASSERT_TRUE(result.data.has_value()) << result.error;
  GameData expected;
  expected.PlayerData.Money = 40;
  expected.PlayerData.BattleModeData.Tickets = 9;
  // Only the first icon text is lost. Its cookie keeps the base it was made with, and the next
  // cookie is read as usual. Stored numbers start at 0, so 2 is Base3 and 4 is Base5.
  expected.CreateData.CookieCreateData.CreateCookieDataset = {
      CreateCookieData{TypeBaseCookieEnum::Base3, TypeMainBackCookieEnum::None,
                       TypeCenterBackCookieEnum::None, ""},
      CreateCookieData{TypeBaseCookieEnum::Base5, TypeMainBackCookieEnum::None,
                       TypeCenterBackCookieEnum::None, "fine"}};
  expected.TypeLanguage = TypeLanguageEnum::Russian;
  EXPECT_EQ(*result.data, expected);
  // Compares the complete list, so the order counts as well: reports come in the order of the
  // fields, the player's data before the creator's.
  EXPECT_EQ(result.problems,
            (std::vector<std::string>{"PlayerData.BattleModeData.NickName: not UTF-8 text; default kept",
                                      "CreateData.CookieCreateData.CreateCookieDataset[0]._cookieIconString: "
                                      "not UTF-8 text; default kept"}));
}

// Other tools wrap Base64 into lines and editors add a byte-order mark; both used to refuse the
// file, which then started the player over.
struct FileLayout {
  const char* name;
  // Receives the file text as the writer makes it and returns the variant to be read.
  std::string (*layout)(const std::string& base64);
};

class ProfileSerializerFileLayoutTest : public ::testing::TestWithParam<FileLayout> {};

// Puts lineEnd after every piece, the last and shorter one included: "abcde" with 2 columns gives
// ab, cd and e, each followed by the line end. The columns must be above 0, or the loop would not
// advance.
std::string Wrapped(const std::string& text, size_t columns, const char* lineEnd) {
  std::string out;
  for (size_t i = 0; i < text.size(); i += columns) out += text.substr(i, columns) + lineEnd;
  return out;
}

// The full profile holds two long icon texts, so its Base64 breaks into many lines. It must still
// load without a single report, since the layout is not damage to any field.
TEST_P(ProfileSerializerFileLayoutTest, FileReadsAsTheProfileItHolds) {
  const GameData full = FullProfile();
  const auto result = ProfileSerializer::FromFileText(GetParam().layout(ProfileSerializer::ToFileText(full)));
  ASSERT_TRUE(result.data.has_value()) << result.error;
  EXPECT_TRUE(result.problems.empty());
  EXPECT_EQ(*result.data, full);
}

// Covers both line endings, a byte-order mark with and without wrapping, and blanks around the
// text. The mark may stand before the Base64 or be encoded with the JSON, so the reader has to
// accept it at two stages.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileSerializerFileLayoutTest,
    ::testing::Values(
        FileLayout{"Wrapped76Lf", [](const std::string& b) { return Wrapped(b, 76, "\n"); }},
        FileLayout{"Wrapped64CrLf", [](const std::string& b) { return Wrapped(b, 64, "\r\n"); }},
        FileLayout{"ByteOrderMark", [](const std::string& b) { return "\xEF\xBB\xBF" + b; }},
        FileLayout{"ByteOrderMarkAndWrapped76",
                   [](const std::string& b) { return "\xEF\xBB\xBF" + Wrapped(b, 76, "\r\n"); }},
        FileLayout{"SurroundingBlanks", [](const std::string& b) { return "  \t" + b + " \n\n"; }},
        FileLayout{"ByteOrderMarkInsideTheBase64",
                   [](const std::string&) {
                     // Ignores its argument because the mark has to be put before the JSON is
                     // encoded. It encodes the same FullProfile, so the comparison in the test
                     // still holds.
                     return util::Base64::Encode("\xEF\xBB\xBF" + ProfileSerializer::ToJson(FullProfile()));
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// The text consists of valid Base64 characters, so a bad character cannot be the cause of the
// refusal. The exact message shows that the length was checked first, before memory was spent on
// decoding.
TEST(ProfileSerializerTest, AFileOverTheSizeLimitIsRefusedBeforeDecoding) {
  const auto result = ProfileSerializer::FromFileText(std::string(ProfileSerializer::kMaxFileBytes + 4, 'A'));
  EXPECT_FALSE(result.data.has_value());
  EXPECT_EQ(result.error, "the file is too large");
}

// JSON text for which no field-by-field repair is possible.
struct Unreadable {
  const char* name;
  std::string text;
};

class ProfileSerializerUnreadableTest : public ::testing::TestWithParam<Unreadable> {};

// The text goes straight to the JSON reader, without Base64. A refusal must come with a reason, as
// the caller has no data and no problem list to go by.
TEST_P(ProfileSerializerUnreadableTest, TextThatIsNoProfileIsRefused) {
  const auto result = ProfileSerializer::FromJson(GetParam().text);
  EXPECT_FALSE(result.data.has_value());
  EXPECT_FALSE(result.error.empty());
}

// A list or a number is valid JSON but not a record, so there is nothing to read fields from. Bad
// bytes between two tokens belong to no text that could fall back alone, so they refuse the file.
// With 100000 open brackets a reader that recursed once per level could exhaust the stack; it must
// return an error instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileSerializerUnreadableTest,
    ::testing::Values(Unreadable{"Empty", ""}, Unreadable{"Truncated", R"({"Version":"1.0",)"},
                      Unreadable{"List", "[1,2]"}, Unreadable{"Number", "3"},
                      Unreadable{"NotUtf8OutsideAText", "{\"Version\":\"1.0\"\xC3\x28}"},
                      Unreadable{"DeepNesting", std::string(100000, '[') + std::string(100000, ']')}),
    [](const auto& info) { return std::string(info.param.name); });

// Plain JSON contains braces and quotes, which are not Base64 characters, so it is not accepted as
// a file. A newline after valid Base64 is accepted, as editors often add one at the end.
TEST(ProfileSerializerTest, FileTextThatIsNotBase64IsRefused) {
  EXPECT_FALSE(ProfileSerializer::FromFileText("{\"Version\":\"1.0\"}").data.has_value());
  EXPECT_TRUE(
      ProfileSerializer::FromFileText(ProfileSerializer::ToFileText(GameData{}) + "\n").data.has_value());
}

// By default nlohmann's dump throws on text that is not UTF-8, which here would mean that one bad
// name prevents every save. The writer must produce readable JSON instead.
TEST(ProfileSerializerTest, BrokenUtf8InATextStillSaves) {
  GameData d;
  d.PlayerData.BattleModeData.NickName = "bee\xFF";
  const auto result = ProfileSerializer::FromJson(ProfileSerializer::ToJson(d));
  ASSERT_TRUE(result.data);
  // Only the valid beginning of the name is checked; what takes the place of the bad byte is left
  // open.
  EXPECT_EQ(result.data->PlayerData.BattleModeData.NickName.rfind("bee", 0), 0u);
}

}  // namespace
}  // namespace hc::profile
