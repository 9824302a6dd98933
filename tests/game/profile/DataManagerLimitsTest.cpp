// The profile in memory and on disk stays one the reader takes back unchanged: bad files are
// repaired once, counters saturate, operations refuse values and growth the reader would refuse.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/FileSystem.h"
#include "game/profile/DataManager.h"
#include "game/profile/ProfileSerializer.h"
#include "game/util/Base64.h"
#include "tests/game/profile/DataManagerFixture.h"

namespace hc::profile {
namespace {

using engine::FileSystem;

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
// Taken from the reader itself, so the full-list tests below move along when its limit changes.
constexpr size_t kMaxList = ProfileSerializer::kMaxListItems;

// The reader finds nothing to repair in what the game holds.
void ExpectReadsBackClean(const GameData& data) {
  // Sends the data through the writer and back through the reader, where problems lists what had
  // to be repaired. A failed ASSERT here leaves just this helper, and the calling test goes on.
  const auto result = ProfileSerializer::FromJson(ProfileSerializer::ToJson(data));
  ASSERT_TRUE(result.data.has_value());
  // The front() call is evaluated when the expectation fails, which means the list has an entry,
  // so an empty list is not touched.
  EXPECT_TRUE(result.problems.empty()) << result.problems.front();
}

// ---- a file with bad values ----------------------------------------------------------------

// The repaired profile used to stay in memory only, so every start found the same bad file and
// kept another copy of it.
TEST_F(DataManagerTest, ARepairedFileIsCopiedOnceAndRewrittenSoTheNextStartFindsItGood) {
  // A profile file holds Base64 text around the JSON. Three fields are bad in different ways and
  // IdLastLevel is good, so the test also shows that a repair leaves the good fields as they were.
  const std::string original = util::Base64::Encode(
      R"({"PlayerData":{"Money":-5,"IdLastLevel":12,"UnlockToolAds":9},"TypeLanguage":7})");
  // WriteRaw sets the write count back to 0 after its own write, so the count checked below
  // belongs to the start alone.
  WriteRaw(original);
  auto& dm = Started();
  // An out-of-range number moves to the nearest end of its range, here -5 to 0. It does not fall
  // back to the default profile, which would show as 250.
  EXPECT_EQ(dm.Money(), 0);
  EXPECT_EQ(dm.LastLevel(), 12);
  EXPECT_EQ(dm.PlayerData().UnlockToolAds, 5);
  // An enum has no nearest value to move to, so 7 is replaced by the default language.
  EXPECT_EQ(dm.GetCurrentData().TypeLanguage, TypeLanguageEnum::English);
  const auto kept = KeptFiles(".damaged-");
  // ASSERT rather than EXPECT, because the next line indexes kept[0] and must not run on an empty
  // list.
  ASSERT_EQ(kept.size(), 1u);
  // The copy must hold the file as it was before the repair, byte for byte, so nothing the player
  // had is lost by rewriting it.
  EXPECT_EQ(FileSystem::ReadFile(kept[0]).value_or(""), original);
  // Reading the count waits for writes still under way, so the file read on the next line is the
  // finished one. The single write is the repaired profile replacing the bad one.
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(FileSystem::ReadFile(ProfilePath()).value_or(""),
            ProfileSerializer::ToFileText(dm.GetCurrentData()));
  const std::string prefix = "Profile " + ProfilePath().string() + ": ";
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error,
                            prefix + "PlayerData.Money: -5 is outside 0..9223372036854775807; set to 0"));
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error,
                            prefix + "PlayerData.UnlockToolAds: 9 is outside 0..5; set to 5"));
  EXPECT_TRUE(
      logs.Contains(engine::LogLevel::Error, prefix + "TypeLanguage: 7 is no known value; default kept"));

  // Remembered so that the second start can be shown to leave the file exactly as the first one
  // repaired it.
  const std::string repaired = FileSystem::ReadFile(ProfilePath()).value_or("");
  Restart();
  // Logs and count are cleared after the restart and before the second start. Otherwise the
  // messages and the write of the first repair could be taken for new ones.
  logs.Clear();
  writes = 0;
  Started();
  EXPECT_EQ(writes, 0);
  // Still the one copy from the first start. A second copy would mean that the rewritten file was
  // again found bad.
  EXPECT_EQ(KeptFiles(".damaged-").size(), 1u);
  EXPECT_EQ(FileSystem::ReadFile(ProfilePath()).value_or(""), repaired);
  EXPECT_EQ(LogsWith("had bad fields"), 0);
}

// ---- counters at the ends of their ranges -----------------------------------------------------

// Incrementing a counter at the int maximum was signed overflow: the next win wrapped the level to
// a negative number. Every counter now stops at the end of its range.
struct Saturation {
  // Becomes the last part of the test's name, so it must be unique in the suite and made of
  // letters, digits and underscores.
  const char* name;
  // Puts the counter near or at its end by writing to the data directly. These are plain function
  // pointers, so the lambdas given for them cannot capture anything.
  void (*prepare)(GameData&);
  void (*operation)(DataManager&);
  // Receives the data after the operation and holds the expectations for it, including counters
  // that the same operation moves besides the saturated one.
  void (*check)(const GameData&);
};

// The fixture is not itself parameterized, so the parameter interface is added as a second base.
// TEST_P needs it for GetParam().
class DataManagerSaturationTest : public DataManagerTest, public ::testing::WithParamInterface<Saturation> {};

TEST_P(DataManagerSaturationTest, CounterStopsAtTheEndOfItsRange) {
  auto& dm = Started();
  // This must follow Started(), which loads the profile. The reference leads into the manager's
  // own data, so the operation on the next line works on the prepared value.
  GetParam().prepare(dm.GetCurrentData());
  GetParam().operation(dm);
  GetParam().check(dm.GetCurrentData());
  // Stopping at the end of the int range is not enough by itself: the value left behind must also
  // be one the reader accepts without repair.
  ExpectReadsBackClean(dm.GetCurrentData());
}

// Some cases start at the end of a range, others pass an extreme step. With UnlockToolAds at 4,
// adding 2147483647 would not fit an int, yet the result must be 5. With CountToUnlock at 2,
// adding -2147483648 must give 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataManagerSaturationTest,
    ::testing::Values(
        Saturation{"LevelUpAtTheLastLevel", [](GameData& d) { d.PlayerData.IdLastLevel = kIntMax; },
                   [](DataManager& dm) { dm.LevelUp(); },
                   [](const GameData& d) {
                     // The level stays at its maximum while the countdown to the mini game still
                     // takes its step, so one saturated counter does not hold up the other.
                     EXPECT_EQ(d.PlayerData.IdLastLevel, kIntMax);
                     EXPECT_EQ(d.PlayerData.CountToMiniGame, 2);
                   }},
        Saturation{"LevelUpAtTheLowestCountdown", [](GameData& d) { d.PlayerData.CountToMiniGame = kIntMin; },
                   [](DataManager& dm) { dm.LevelUp(); },
                   [](const GameData& d) {
                     // The mirror of the case above: the countdown is stuck at its lowest value
                     // and the level still rises to 1. The read-back check also shows that a
                     // negative countdown is a legal value in the file.
                     EXPECT_EQ(d.PlayerData.CountToMiniGame, kIntMin);
                     EXPECT_EQ(d.PlayerData.IdLastLevel, 1);
                   }},
        Saturation{"MiniGameWinAtTheLastCount",
                   [](GameData& d) { d.PlayerData.IdLastMiniGameLevel = kIntMax; },
                   [](DataManager& dm) { dm.LevelUpMiniGame(); },
                   [](const GameData& d) {
                     EXPECT_EQ(d.PlayerData.IdLastMiniGameLevel, kIntMax);
                     EXPECT_EQ(d.PlayerData.CountToMiniGame, 3);
                   }},
        Saturation{"HalloweenLevelUpAtTheLastLevel",
                   [](GameData& d) { d.PlayerData.HalloweenModeData.IdLastLevel = kIntMax; },
                   [](DataManager& dm) { dm.HalloweenModeLevelUp(); },
                   [](const GameData& d) { EXPECT_EQ(d.PlayerData.HalloweenModeData.IdLastLevel, kIntMax); }},
        Saturation{"ChristmasLevelUpAtTheLastLevel",
                   [](GameData& d) { d.PlayerData.ChristmasModeData.IdLastLevel = kIntMax; },
                   [](DataManager& dm) { dm.ChristmasModeLevelUp(); },
                   [](const GameData& d) { EXPECT_EQ(d.PlayerData.ChristmasModeData.IdLastLevel, kIntMax); }},
        Saturation{
            "BattleWinAtTheLastCount",
            [](GameData& d) { d.PlayerData.BattleModeData.CountCompleteBattle = kIntMax; },
            [](DataManager& dm) { dm.WinBattleGame(); },
            [](const GameData& d) { EXPECT_EQ(d.PlayerData.BattleModeData.CountCompleteBattle, kIntMax); }},
        Saturation{
            "UpgradeAtTheLastLevel",
            [](GameData& d) { d.PlayerData.UpgradeDatas = {UpgradeData(TypeUpgradeEnum::Money, kIntMax)}; },
            [](DataManager& dm) { dm.LevelUpUpgrade(TypeUpgradeEnum::Money); },
            [](const GameData& d) {
              // Compares the whole list, so a second Money entry added beside the full one would
              // fail as well as a wrapped level.
              EXPECT_EQ(d.PlayerData.UpgradeDatas,
                        (std::vector<UpgradeData>{UpgradeData(TypeUpgradeEnum::Money, kIntMax)}));
            }},
        Saturation{"LocationCounterAtItsEnd",
                   [](GameData& d) { d.PlayerData.LocationData.CountToUnlock = kIntMax; },
                   [](DataManager& dm) { dm.ChangeCounterToLocation(1); },
                   [](const GameData& d) { EXPECT_EQ(d.PlayerData.LocationData.CountToUnlock, kIntMax); }},
        Saturation{"LocationCounterTakenBelowNone",
                   [](GameData& d) { d.PlayerData.LocationData.CountToUnlock = 2; },
                   [](DataManager& dm) { dm.ChangeCounterToLocation(kIntMin); },
                   [](const GameData& d) { EXPECT_EQ(d.PlayerData.LocationData.CountToUnlock, 0); }},
        Saturation{"VideoCounterGivenTheIntMaximum", [](GameData& d) { d.PlayerData.UnlockToolAds = 4; },
                   [](DataManager& dm) { dm.CountAddUnlockToolAds(kIntMax); },
                   [](const GameData& d) { EXPECT_EQ(d.PlayerData.UnlockToolAds, 5); }},
        Saturation{"CardCounterGivenTheIntMinimum", [](GameData&) {},
                   [](DataManager& dm) { dm.ChangeCardCounter(kIntMin, false); },
                   [](const GameData& d) { EXPECT_EQ(d.PlayerData.CounterToCardBonus, 0); }},
        Saturation{"ChargeOfMoreMoneyThanThereIs", [](GameData& d) { d.PlayerData.Money = 10; },
                   [](DataManager& dm) { dm.AddMoney(-30); },
                   [](const GameData& d) { EXPECT_EQ(d.PlayerData.Money, 0); }},
        Saturation{"ChargeOfMoreTicketsThanThereAre",
                   [](GameData& d) { d.PlayerData.BattleModeData.Tickets = 3; },
                   [](DataManager& dm) { dm.AddTickets(-5); },
                   [](const GameData& d) { EXPECT_EQ(d.PlayerData.BattleModeData.Tickets, 0); }},
        Saturation{"RatingTakenBelowZero", [](GameData& d) { d.PlayerData.BattleModeData.RatingPlayer = 3; },
                   [](DataManager& dm) { dm.AddRating(-5); },
                   [](const GameData& d) { EXPECT_EQ(d.PlayerData.BattleModeData.RatingPlayer, 0); }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- values the reader would repair are never stored --------------------------------------------

// Each operation is given a value the reader would drop or move; what it stores instead (nothing,
// or the nearest allowed value) is named, and one warning says so. An unknown tool used to be
// unlocked on the way to the fall-back to the first tool.
struct Guarded {
  const char* name;
  // May carry an expectation of its own, as the unknown upgrade case does for the value returned
  // to the caller.
  void (*operation)(DataManager&);
  void (*expect)(GameData&);  // the change made instead; none when the value was refused
  // Must be logged exactly once. The text names the function that did the check, which can differ
  // from the one called: GetLevelUpgrade is reported as GetInfoUpgrade.
  const char* warning;
};

// Makes an enum value from a bare number that has no enumerator. E appears only in the return type
// and cannot be deduced, so each call has to name it.
template <class E>
E Unknown(int v) {
  return static_cast<E>(v);
}
// Doubles as a marker: the test compares the expect pointer with this function to recognize a
// refusal. An empty lambda in its place would compile, but the check for a scheduled save would be
// skipped.
void Unchanged(GameData&) {}

class DataManagerGuardTest : public DataManagerTest, public ::testing::WithParamInterface<Guarded> {};

TEST_P(DataManagerGuardTest, OperationStoresOnlyWhatTheReaderKeeps) {
  auto& dm = Started();
  // Clears any save left pending by the start. Without this the dirty check below could not tell
  // such a save from one asked for by the refused operation.
  dm.FlushPendingSave();
  // A copy, not a reference. The expected change is applied to it alone, and the manager's data is
  // changed by the operation alone.
  GameData expected = dm.GetCurrentData();
  GetParam().expect(expected);
  GetParam().operation(dm);
  // Compares whole profiles, so a side effect in some other field is caught too, such as a refused
  // tool still ending up in the unlocked list.
  EXPECT_EQ(dm.GetCurrentData(), expected);
  // Cases that store a nearest value are left out, since they may really change the data.
  // SetMoney(-5), for example, takes the start money from 250 to 0, and that has to be saved.
  if (GetParam().expect == Unchanged) {
    EXPECT_FALSE(dm.IsDataDirty());  // a refusal schedules no save
  }
  EXPECT_EQ(logs.Count(GetParam().warning), 1);
  ExpectReadsBackClean(dm.GetCurrentData());
}

// Values that pick something out, such as tools, stickers or bots, are refused when bad, while
// amounts and levels move to the nearest end. Sticker 25 lies just past 0..24 and is ignored; a
// sound value of 1.5 is stored as 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataManagerGuardTest,
    ::testing::Values(
        Guarded{"UnknownToolIsNotUnlocked",
                [](DataManager& dm) { dm.UnlockTool(Unknown<TypeToolEnum>(999)); }, Unchanged,
                "UnlockTool: 999 is no known value; ignored"},
        Guarded{"UnknownToolIsNotMadeCurrent",
                [](DataManager& dm) { dm.SetCurrentTool(Unknown<TypeToolEnum>(-1)); }, Unchanged,
                "SetCurrentTool: -1 is no known value; ignored"},
        Guarded{"UnknownSkinIsNotUnlocked", [](DataManager& dm) { dm.UnlockSkin(Unknown<TypeSkinEnum>(9)); },
                Unchanged, "UnlockSkin: 9 is no known value; ignored"},
        Guarded{"UnknownSkinIsNotWorn", [](DataManager& dm) { dm.SetCurrentSkin(Unknown<TypeSkinEnum>(9)); },
                Unchanged, "SetCurrentSkin: 9 is no known value; ignored"},
        Guarded{"UnknownCookieSkinIsNotUnlocked",
                [](DataManager& dm) { dm.UnlockCookieSkin(Unknown<TypeCookieSkinEnum>(9)); }, Unchanged,
                "UnlockCookieSkin: 9 is no known value; ignored"},
        Guarded{"UnknownCookieSkinIsNotWorn",
                [](DataManager& dm) { dm.SetCurrentCookieSkin(Unknown<TypeCookieSkinEnum>(-1)); }, Unchanged,
                "SetCurrentCookieSkin: -1 is no known value; ignored"},
        Guarded{"UnknownUpgradeGetsNoEntry",
                [](DataManager& dm) { EXPECT_EQ(dm.GetLevelUpgrade(Unknown<TypeUpgradeEnum>(7)), 0); },
                Unchanged, "GetInfoUpgrade: 7 is no known value; ignored"},
        Guarded{"UnknownAchievementIsNotEarned",
                [](DataManager& dm) { dm.AddGetAchievement(Unknown<AchievementNames>(10), true); }, Unchanged,
                "AddGetAchievement: 10 is no known value; ignored"},
        Guarded{"UnknownLocationIsNotUnlocked",
                [](DataManager& dm) { dm.UnlockLocation(Unknown<TypeVisualEnum>(11)); }, Unchanged,
                "UnlockLocation: 11 is no known value; ignored"},
        Guarded{"UnknownLocationIsNotShown",
                [](DataManager& dm) { dm.SetCurrentLocation(Unknown<TypeVisualEnum>(600)); }, Unchanged,
                "SetCurrentLocation: 600 is no known value; ignored"},
        Guarded{"UnknownGameMode", [](DataManager& dm) { dm.SetGameMode(Unknown<base::TypeGameEnum>(6)); },
                Unchanged, "SetGameMode: 6 is no known value; ignored"},
        Guarded{"UnknownLanguage",
                [](DataManager& dm) { dm.SetLanguage(Unknown<TypeLanguageEnum>(2), true); }, Unchanged,
                "SetLanguage: 2 is no known value; ignored"},
        Guarded{"UnknownCookieBaseIsNotUnlocked",
                [](DataManager& dm) { dm.UnlockBaseCookieCreate(Unknown<TypeBaseCookieEnum>(50)); },
                Unchanged, "UnlockBaseCookieCreate: 50 is no known value; ignored"},
        Guarded{"UnknownMainBackIsNotUnlocked",
                [](DataManager& dm) { dm.UnlockMainBackCookieCreate(Unknown<TypeMainBackCookieEnum>(16)); },
                Unchanged, "UnlockMainBackCookieCreate: 16 is no known value; ignored"},
        Guarded{
            "UnknownCenterBackIsNotUnlocked",
            [](DataManager& dm) { dm.UnlockCenterBackCookieCreate(Unknown<TypeCenterBackCookieEnum>(17)); },
            Unchanged, "UnlockCenterBackCookieCreate: 17 is no known value; ignored"},
        Guarded{"MadeCookieWithAnUnknownPartIsNotKept",
                [](DataManager& dm) {
                  // One bad part refuses the whole cookie. It is not kept with that part replaced.
                  dm.AddCookieCreate({Unknown<TypeBaseCookieEnum>(-1), TypeMainBackCookieEnum::None,
                                      TypeCenterBackCookieEnum::None, "icon"});
                },
                Unchanged, "AddCookieCreate: -1 is no known value; ignored"},
        Guarded{"LastPlayedCookieWithAnUnknownPartIsNotKept",
                [](DataManager& dm) {
                  // Here the base is good and the second part is bad, so a check that stopped at
                  // the base would let this cookie through.
                  dm.SetLastCookie({TypeBaseCookieEnum::Base2, Unknown<TypeMainBackCookieEnum>(16),
                                    TypeCenterBackCookieEnum::None, "icon"});
                },
                Unchanged, "SetLastCookie: 16 is no known value; ignored"},
        Guarded{"StickerBeyondTheBookIsNotUnlocked", [](DataManager& dm) { dm.UnlockSticker(25); }, Unchanged,
                "UnlockSticker: 25 is outside 0..24; ignored"},
        Guarded{"StickerBeyondTheBookIsNotTheTarget",
                [](DataManager& dm) { dm.SetCurrentUnlockingSticker(-1); }, Unchanged,
                "SetCurrentUnlockingSticker: -1 is outside 0..24; ignored"},
        Guarded{"NegativeBot", [](DataManager& dm) { dm.SetIdNameBot(-1); }, Unchanged,
                "SetIdNameBot: -1 is outside 0..2147483647; ignored"},
        Guarded{"NegativeCookieSkinTarget", [](DataManager& dm) { dm.SetTargetIdUnlockCookieSkin(-1); },
                Unchanged, "SetTargetIdUnlockCookieSkin: -1 is outside 0..2147483647; ignored"},
        Guarded{"NegativeMoney", [](DataManager& dm) { dm.SetMoney(-5); },
                [](GameData& d) { d.PlayerData.Money = 0; },
                "SetMoney: -5 is outside 0..9223372036854775807; stored 0"},
        Guarded{"LastLevelMinusOne", [](DataManager& dm) { dm.SetIdLevel(-1); },
                [](GameData& d) { d.PlayerData.IdLastLevel = 0; },
                "SetIdLevel: -1 is outside 0..2147483647; stored 0"},
        Guarded{"NegativeTickets", [](DataManager& dm) { dm.SetTickets(-1); },
                [](GameData& d) { d.PlayerData.BattleModeData.Tickets = 0; },
                "SetTickets: -1 is outside 0..2147483647; stored 0"},
        Guarded{"NegativeRating", [](DataManager& dm) { dm.SetRating(-1); },
                [](GameData& d) { d.PlayerData.BattleModeData.RatingPlayer = 0; },
                "SetRating: -1 is outside 0..9223372036854775807; stored 0"},
        Guarded{"NegativeHalloweenLevel", [](DataManager& dm) { dm.SetIdHalloweenModeLevel(-3); },
                [](GameData& d) { d.PlayerData.HalloweenModeData.IdLastLevel = 0; },
                "SetIdHalloweenModeLevel: -3 is outside 0..2147483647; stored 0"},
        Guarded{"NegativeChristmasLevel", [](DataManager& dm) { dm.SetIdChristmasModeLevel(-3); },
                [](GameData& d) { d.PlayerData.ChristmasModeData.IdLastLevel = 0; },
                "SetIdChristmasModeLevel: -3 is outside 0..2147483647; stored 0"},
        Guarded{"NegativeLocationCounter", [](DataManager& dm) { dm.SetCounterToLocation(-1); },
                [](GameData& d) { d.PlayerData.LocationData.CountToUnlock = 0; },
                "SetCounterToLocation: -1 is outside 0..2147483647; stored 0"},
        Guarded{"SoundAboveFull", [](DataManager& dm) { dm.SetSoundValue(1.5f, false); },
                [](GameData& d) { d.SoundValue = 1.0f; }, "SetSoundValue: 1.5 is outside 0..1; stored 1"},
        Guarded{"MusicBelowSilent", [](DataManager& dm) { dm.SetMusicValue(-1.0f, false); },
                [](GameData& d) { d.MusicValue = 0.0f; }, "SetMusicValue: -1 is outside 0..1; stored 0"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- lists at the reader's limit ------------------------------------------------------------

// A list the reader's limit away used to take one more entry, was saved, and the next start
// refused it (and with it every unlock in it).
struct FullList {
  const char* name;
  // Fills the list directly and replaces what the default profile had in it, so the list holds
  // exactly the given number of entries.
  void (*fill)(GameData&, size_t entries);
  // The step gives most lists a different value on each call, so a refusal comes from the limit
  // and not from an entry already owned. Stickers, for example, are filled with 0 and grown with
  // 1, 2 and 3.
  void (*grow)(DataManager&, int step);  // adds a new entry
  size_t (*size)(const GameData&);
};

class DataManagerFullListTest : public DataManagerTest, public ::testing::WithParamInterface<FullList> {};

TEST_P(DataManagerFullListTest, ListStopsAtTheLimitAndReadsBackOnTheNextStart) {
  auto& dm = Started();
  // One below the limit, so the first new entry must still be taken and fill the list exactly. The
  // next two must be refused. This catches a limit that is off by one in either direction.
  GetParam().fill(dm.GetCurrentData(), kMaxList - 1);
  GetParam().grow(dm, 0);
  EXPECT_EQ(GetParam().size(dm.GetCurrentData()), kMaxList);
  GetParam().grow(dm, 1);
  GetParam().grow(dm, 2);
  EXPECT_EQ(GetParam().size(dm.GetCurrentData()), kMaxList);
  EXPECT_EQ(LogsWith("entries; no more are added"), 1);  // once, not once per refusal
  // The full list has to be on disk before the restart, or the second start would read an older
  // profile and the sizes below would not match.
  dm.FlushPendingSave();
  dm.Save();

  Restart();
  auto& again = Started();
  EXPECT_EQ(GetParam().size(again.GetCurrentData()), kMaxList);
  // No copy of either kind means that the file was neither repaired nor refused: the reader took a
  // list of exactly the limit as it stands.
  EXPECT_TRUE(KeptFiles(".damaged-").empty());
  EXPECT_TRUE(KeptFiles(".unreadable-").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataManagerFullListTest,
    ::testing::Values(
        FullList{"Tools",
                 [](GameData& d, size_t n) { d.PlayerData.UnlockTools.assign(n, TypeToolEnum::Tool1); },
                 [](DataManager& dm, int step) { dm.UnlockTool(static_cast<TypeToolEnum>(1 + step)); },
                 [](const GameData& d) { return d.PlayerData.UnlockTools.size(); }},
        FullList{"Locations",
                 [](GameData& d, size_t n) {
                   // The same value many times over is enough, because the limit counts entries
                   // and not distinct values.
                   d.PlayerData.LocationData.UnlockTypeVisual.assign(n, TypeVisualEnum::Visual1);
                 },
                 [](DataManager& dm, int step) { dm.UnlockLocation(static_cast<TypeVisualEnum>(2 + step)); },
                 [](const GameData& d) { return d.PlayerData.LocationData.UnlockTypeVisual.size(); }},
        FullList{"Achievements",
                 [](GameData& d, size_t n) {
                   // The step is not used in this case. The same achievement is passed each time,
                   // and the later calls are still expected to meet the limit.
                   d.PlayerData.GetAchievement.assign(n, AchievementNames::CompleteCookie1);
                 },
                 [](DataManager& dm, int) { dm.AddGetAchievement(AchievementNames::Upgrade1, true); },
                 [](const GameData& d) { return d.PlayerData.GetAchievement.size(); }},
        FullList{"MadeCookies",
                 [](GameData& d, size_t n) { d.CreateData.CookieCreateData.CreateCookieDataset.resize(n); },
                 [](DataManager& dm, int step) {
                   // The step becomes the cookie's base, which makes the three made cookies differ
                   // while their other parts stay the same.
                   dm.AddCookieCreate({static_cast<TypeBaseCookieEnum>(step), TypeMainBackCookieEnum::None,
                                       TypeCenterBackCookieEnum::None, "icon"});
                 },
                 [](const GameData& d) { return d.CreateData.CookieCreateData.CreateCookieDataset.size(); }},
        FullList{"Stickers",
                 [](GameData& d, size_t n) { d.PlayerData.StickerModeData.IdUnlockStickerList.assign(n, 0); },
                 [](DataManager& dm, int step) { dm.UnlockSticker(1 + step); },
                 [](const GameData& d) { return d.PlayerData.StickerModeData.IdUnlockStickerList.size(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataManagerTest, AFullListStillLetsAnOwnedLocationBecomeCurrent) {
  auto& dm = Started();
  auto& location = dm.PlayerData().LocationData;
  location.UnlockTypeVisual.assign(kMaxList, TypeVisualEnum::Visual1);
  // Placed last, so the owned location is found only if the search covers the full list.
  location.UnlockTypeVisual.back() = TypeVisualEnum::Visual4;
  // Visual5 is not owned and there is no room to add it, so it must not become current either.
  // Otherwise the current location would be one missing from the unlocked list.
  dm.UnlockLocation(TypeVisualEnum::Visual5);
  EXPECT_EQ(location.CurrentTypeVisual, TypeVisualEnum::Visual1);
  // Visual4 is already in the list and needs no new entry, so the limit must not stand in the way
  // of selecting it.
  dm.UnlockLocation(TypeVisualEnum::Visual4);
  EXPECT_EQ(location.CurrentTypeVisual, TypeVisualEnum::Visual4);
  EXPECT_EQ(location.UnlockTypeVisual.size(), kMaxList);
}

TEST_F(DataManagerTest, AFullUpgradeListStillAnswersWithoutGrowing) {
  auto& dm = Started();
  // Every entry is for ChanceError, so Money has none and asking for it would need a new one.
  dm.PlayerData().UpgradeDatas.assign(kMaxList, UpgradeData(TypeUpgradeEnum::ChanceError, 2));
  dm.LevelUpUpgrade(TypeUpgradeEnum::Money);
  // Without room for an entry the level reads as 0, and the level-up before it has had no effect.
  // An upgrade that is in the list still gives its stored level of 2.
  EXPECT_EQ(dm.GetLevelUpgrade(TypeUpgradeEnum::Money), 0);
  EXPECT_EQ(dm.GetLevelUpgrade(TypeUpgradeEnum::ChanceError), 2);
  EXPECT_EQ(dm.PlayerData().UpgradeDatas.size(), kMaxList);
}

// ---- texts and the file size ----------------------------------------------------------------

struct LongText {
  const char* name;
  void (*set)(DataManager&, const std::string&);
  // The numbers are written out here, not computed: 4194304 is the text limit and 4194305 is the
  // tested length, one byte more. A change of kMaxTextBytes means changing these texts too.
  const char* warning;
};

class DataManagerLongTextTest : public DataManagerTest, public ::testing::WithParamInterface<LongText> {};

TEST_P(DataManagerLongTextTest, TextOverTheLimitIsRefused) {
  auto& dm = Started();
  dm.FlushPendingSave();
  const GameData before = dm.GetCurrentData();
  // One byte over the limit, the shortest text that must be refused.
  GetParam().set(dm, std::string(ProfileSerializer::kMaxTextBytes + 1, 'x'));
  EXPECT_EQ(dm.GetCurrentData(), before);
  EXPECT_FALSE(dm.IsDataDirty());
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, GetParam().warning));
}

// All three parts are known values, so when a cookie made here is refused, the reason can only be
// its icon or the room it takes.
CreateCookieData Design(const std::string& icon) {
  return {TypeBaseCookieEnum::Base2, TypeMainBackCookieEnum::MainBack1, TypeCenterBackCookieEnum::CenterBack1,
          icon};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataManagerLongTextTest,
    ::testing::Values(LongText{"NickName", [](DataManager& dm, const std::string& t) { dm.SetNickName(t); },
                               "SetNickName: a text of 4194305 bytes is over 4194304; ignored"},
                      LongText{"StickerTime",
                               [](DataManager& dm, const std::string& t) { dm.SetTimeNextStickerUnlock(t); },
                               "SetTimeNextStickerUnlock: a text of 4194305 bytes is over 4194304; ignored"},
                      LongText{"MadeCookieIcon",
                               [](DataManager& dm, const std::string& t) { dm.AddCookieCreate(Design(t)); },
                               "AddCookieCreate: a text of 4194305 bytes is over 4194304; ignored"},
                      LongText{"LastPlayedCookieIcon",
                               [](DataManager& dm, const std::string& t) { dm.SetLastCookie(Design(t)); },
                               "SetLastCookie: a text of 4194305 bytes is over 4194304; ignored"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each icon is within the text limit, but together they would make a file the reader refuses as
// too large, and the player would start over.
TEST_F(DataManagerTest, MadeCookiesStopBeforeTheFileOutgrowsWhatTheReaderTakes) {
  auto& dm = Started();
  // Exactly at the limit for one text, so the text check lets it pass and the file size is what
  // ends the loop.
  const std::string icon(ProfileSerializer::kMaxTextBytes, 'Q');
  size_t kept = 0;
  // The 20 is just a stop for the loop in case no cookie is ever refused; the check after the loop
  // then fails.
  while (kept < 20) {
    dm.AddCookieCreate(Design(icon));
    // A refusal shows as a list that did not grow. This works because the list starts empty, so
    // kept equals its size before each call.
    if (dm.GetCreateCookieDataset().size() == kept) break;
    ++kept;
  }
  // The exact number is left open, as it depends on how much room a cookie takes in the file. At
  // least one must fit, and the refusal must come before the stop at 20.
  EXPECT_GT(kept, 0u);
  EXPECT_LT(kept, 20u);
  EXPECT_EQ(LogsWith("AddCookieCreate: the profile would take"), 1);
  dm.FlushPendingSave();
  EXPECT_LE(FileSystem::ReadFile(ProfilePath()).value_or("").size(), ProfileSerializer::kMaxFileBytes);

  Restart();
  // The limit used when adding must agree with the reader's: all the accepted cookies come back
  // after a restart, and the file is not set aside as unreadable.
  EXPECT_EQ(Started().GetCreateCookieDataset().size(), kept);
  EXPECT_TRUE(KeptFiles(".unreadable-").empty());
}

TEST_F(DataManagerTest, ASaveTooLargeForTheReaderKeepsTheLastGoodFile) {
  auto& dm = Started();
  // Gives the good file a level that differs from a fresh profile, so it can be told from a
  // default one.
  dm.SetIdLevel(8);
  dm.FlushPendingSave();
  const std::string good = FileSystem::ReadFile(ProfilePath()).value_or("");
  // Filled past the operations, which would have refused it.
  dm.GetCreateCookieDataset().assign(13, Design(std::string(ProfileSerializer::kMaxTextBytes, 'Q')));
  // The 13 icons alone come to 13 * 4194304 = 54525952 bytes before any encoding. Save must report
  // failure both times, not just on the first try.
  EXPECT_FALSE(dm.Save());
  EXPECT_FALSE(dm.Save());
  // The size has to be checked before the file is replaced, so the last good profile is still
  // there byte for byte.
  EXPECT_EQ(FileSystem::ReadFile(ProfilePath()).value_or(""), good);
  // Two failed saves give one message, so a profile that stays too large does not fill the log.
  EXPECT_EQ(LogsWith("bytes is over the file limit of"), 1);
}

}  // namespace
}  // namespace hc::profile
