/*
 * Runs the profile's DataManager inside a simulated engine and compares the value in memory, the
 * calls listeners receive and what reaches the disk. Started() hands over the running manager,
 * Seconds and Frames move the clock, and writes and OnDisk() show the saves. Changes such as
 * SetIdLevel or AddMoney mark the data dirty and leave the file to a deferred save about one
 * second later. Tests therefore zero writes or call FlushPendingSave where an earlier change could
 * blur the result. Listeners are registered as raw pointers to locals, so each test that adds one
 * removes it before it returns.
 */
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/FileSystem.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/profile/DataManager.h"
#include "game/profile/ILanguageListener.h"
#include "game/profile/IMoneyListener.h"
#include "game/profile/IRatingListener.h"
#include "game/profile/ITicketsListener.h"
#include "game/profile/ProfileSerializer.h"
#include "game/services/GameServiceManager.h"
#include "game/util/Base64.h"
#include "tests/game/profile/DataManagerFixture.h"

namespace hc::profile {
namespace {

using engine::FileSystem;

// Stores the new balance first and the old one second, so a test can check the arguments as well
// as the number of notifications.
struct MoneySpy : IMoneyListener {
  std::vector<std::pair<std::int64_t, std::int64_t>> calls;
  void OnMoneyChange(std::int64_t now, std::int64_t before) override { calls.emplace_back(now, before); }
};
struct TicketsSpy : ITicketsListener {
  std::vector<int> calls;
  void OnTicketsChange(int now) override { calls.push_back(now); }
};
struct RatingSpy : IRatingListener {
  std::vector<std::int64_t> calls;
  void OnRatingChange(std::int64_t now) override { calls.push_back(now); }
};
struct LanguageSpy : ILanguageListener {
  std::vector<TypeLanguageEnum> calls;
  void OnLanguageChange(TypeLanguageEnum now) override { calls.push_back(now); }
};

// The money tells which default was used: a bare GameData holds 0, the authored starting profile
// 250. Memory and disk must both hold Russian after a single write, so the device language has to
// be applied before that write. Applied later, it would need a second one.
TEST_F(DataManagerTest, FirstStartWritesTheDefaultProfileOnceWithTheDeviceLanguage) {
  auto& dm = Started("RU");
  EXPECT_EQ(writes, 1);
  GameData expected;
  expected.PlayerData.Money = 250;
  expected.TypeLanguage = TypeLanguageEnum::Russian;
  EXPECT_EQ(dm.GetCurrentData(), expected);
  EXPECT_EQ(OnDisk(), expected);
  EXPECT_EQ(engine::Prefs::GetInt("FirstSession"), 1);
  EXPECT_TRUE(logs.Contains("Set default quality"));
}

TEST_F(DataManagerTest, ASecondRunReadsTheProfileBackWithoutWriting) {
  // The change is only scheduled here; the 1.1 s let the deferred save reach the file before the
  // restart.
  Started().SetIdLevel(7);
  Seconds(1.1);
  Restart();
  writes = 0;
  auto& dm = Started();
  EXPECT_EQ(writes, 0);
  EXPECT_EQ(dm.LastLevel(), 7);
}

// The wait counts from the first change and later changes do not restart it. The tenth comes 45
// frames, or 0.75 s, after the first, so a restarted wait would end near 1.75 s and miss the
// expected 1.0 s.
TEST_F(DataManagerTest, TenChangesInOneSecondGiveOneWriteOneSecondAfterTheFirst) {
  auto& dm = Started();
  writes = 0;
  const double first = engine::Time::TimeSinceStart();
  for (int i = 0; i < 10; ++i) {
    dm.AddMoney(1);
    Frames(5);  // 1/12 s apart: all ten fall within the second
  }
  EXPECT_EQ(writes, 0);
  while (writes == 0 && engine::Time::TimeSinceStart() < first + 2.0) Frames(1);
  EXPECT_EQ(writes, 1);
  // The clock moves in steps of 1/60 s, so the write may land a frame off; one and a half frames
  // are allowed.
  EXPECT_NEAR(engine::Time::TimeSinceStart() - first, 1.0, 1.5 / 60.0);
  EXPECT_EQ(OnDisk().PlayerData.Money, 260);
  // Two more seconds would reveal a save queued by one of the other nine changes.
  Seconds(2.0);
  EXPECT_EQ(writes, 1);
}

// The deferred save is timed by scaled time: at scale 0 three seconds pass without the write that
// is due after one. The save stays pending and goes out once time runs again.
TEST_F(DataManagerTest, DeferredSaveWaitsForGameTime) {
  auto& dm = Started();
  writes = 0;
  engine::Time::SetTimeScale(0.0f);  // a full-screen ad is up
  dm.SetIdLevel(3);
  Seconds(3.0);
  EXPECT_EQ(writes, 0);
  engine::Time::SetTimeScale(1.0f);
  Seconds(1.1);
  EXPECT_EQ(writes, 1);
}

// A change made just before the end reaches the file on every way out.
struct WayOut {
  const char* name;
  // A plain function pointer is enough because the lambdas in the table capture nothing.
  void (*leave)(engine::Engine&);
};

class DataManagerFlushTest : public DataManagerTest, public ::testing::WithParamInterface<WayOut> {};

// No time passes between leaving and reading the file, so only a write made during the
// notification itself can satisfy the check.
TEST_P(DataManagerFlushTest, PendingChangeIsWrittenAtOnce) {
  auto& dm = Started();
  dm.SetIdLevel(9);
  EXPECT_TRUE(dm.IsDataDirty());
  GetParam().leave(engine());
  EXPECT_EQ(OnDisk().PlayerData.IdLastLevel, 9);
  EXPECT_FALSE(dm.IsDataDirty());
  // The cancelled deferred save does not write a second time.
  writes = 0;
  // An engine that has quit gets no more frames. For the other two ways out, 1.5 s is longer than
  // the deferred wait, so a save that was not cancelled would show up in writes.
  if (!engine().HasQuit()) Seconds(1.5);
  EXPECT_EQ(writes, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataManagerFlushTest,
    ::testing::Values(WayOut{"Quit", [](engine::Engine& e) { e.Quit(); }},
                      WayOut{"Pause", [](engine::Engine& e) { e.SendApplicationPause(true); }},
                      WayOut{"FocusLost", [](engine::Engine& e) { e.SendApplicationFocus(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Level 4 is flushed first to give the file a known state. The failing save of level 5 must return
// false, log the path and leave that 4 on disk.
TEST_F(DataManagerTest, ASaveInterruptedBeforeTheRenameLeavesTheOldProfile) {
  auto& dm = Started();
  dm.SetIdLevel(4);
  dm.FlushPendingSave();
  failWrites = true;
  dm.SetIdLevel(5);
  EXPECT_FALSE(dm.Save());
  EXPECT_EQ(OnDisk().PlayerData.IdLastLevel, 4);
  EXPECT_TRUE(
      logs.Contains(engine::LogLevel::Error, "Profile could not be saved to " + ProfilePath().string()));
}

TEST_F(DataManagerTest, UnreadableFileIsKeptAsideAndReplacedByTheDefault) {
  const std::string garbage = "this is not a profile %%%";
  WriteRaw(garbage);
  auto& dm = Started();
  const auto kept = KeptFiles(".unreadable-");
  // Stops the test here if no copy was kept, since kept[0] below would read past an empty list.
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(FileSystem::ReadFile(kept[0]).value_or(""), garbage);
  EXPECT_EQ(dm.Money(), 250);
  EXPECT_EQ(OnDisk().PlayerData.Money, 250);
  // The copy is found by a marker in its name, so the log is searched for the path actually found:
  // the error must tell where the old file went.
  bool named = false;
  for (const auto& e : logs.Entries())
    named |= e.level == engine::LogLevel::Error && e.text.find(kept[0].string()) != std::string::npos;
  EXPECT_TRUE(named);
}

// One bad field does not discard the file. Level 12 and the language survive, and money becomes 0,
// not the 250 that a fresh start from the authored default would give.
TEST_F(DataManagerTest, AFileWithABadFieldKeepsTheRestAndACopyOfTheOriginal) {
  WriteRaw(util::Base64::Encode(R"({"PlayerData":{"Money":"many","IdLastLevel":12},"TypeLanguage":1})"));
  auto& dm = Started();
  EXPECT_EQ(dm.LastLevel(), 12);
  EXPECT_EQ(dm.Money(), 0);  // the record default, not a guess
  EXPECT_EQ(dm.GetCurrentData().TypeLanguage, TypeLanguageEnum::Russian);
  EXPECT_EQ(KeptFiles(".damaged-").size(), 1u);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Profile " + ProfilePath().string() +
                                                         ": PlayerData.Money: not an integer; default kept"));
}

TEST_F(DataManagerTest, DeleteSaveLeavesTheProfileInMemoryAndTheNextSaveWritesIt) {
  auto& dm = Started();
  dm.SetIdLevel(6);
  dm.FlushPendingSave();
  dm.DeleteSave();
  EXPECT_FALSE(FileSystem::Exists(ProfilePath()));
  EXPECT_FALSE(engine::Prefs::HasKey("FirstSession"));
  EXPECT_EQ(dm.LastLevel(), 6);
  // Nothing has changed since the flush, yet an explicit Save must write the file again from
  // memory.
  dm.Save();
  EXPECT_EQ(OnDisk().PlayerData.IdLastLevel, 6);
}

// ---- money, tickets and rating at their limits -------------------------------------------------

struct AddCase {
  const char* name;
  std::int64_t start;
  std::int64_t add;
  std::int64_t expected;
  // False goes with a balance that stays at start: listeners hear of an add only when it changes
  // the amount.
  bool notified;
};

class DataManagerAddMoneyTest : public DataManagerTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(DataManagerAddMoneyTest, GuardAndListeners) {
  auto& dm = Started();
  // Set directly in the record, so the starting value itself causes no notification and schedules
  // no save.
  dm.GetCurrentData().PlayerData.Money = GetParam().start;
  MoneySpy spy;
  dm.AddMoneyListener(&spy);
  dm.AddMoney(GetParam().add);
  EXPECT_EQ(dm.Money(), GetParam().expected);
  EXPECT_EQ(spy.calls.size(), GetParam().notified ? 1u : 0u);
  if (GetParam().notified) {
    EXPECT_EQ(spy.calls[0], std::make_pair(GetParam().expected, GetParam().start));
  }
  EXPECT_TRUE(dm.IsDataDirty());  // scheduled even when nothing was added
  dm.RemoveMoneyListener(&spy);
}

// Adds are refused when the sum would reach this value, so the highest balance an add can give is
// 2147483646. As a constant it may also stand in the braces of a vector<int> in the tickets test,
// where a 64-bit variable would not compile.
constexpr std::int64_t kMax32 = 2147483647;
// Start 2147483642 plus 5 would be the limit itself and is refused; 2147483641 plus 5 gives
// 2147483646 and passes. In the last case the sum lies below the smallest 64-bit number, where
// signed overflow is undefined, so the guard must decide without computing it.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataManagerAddMoneyTest,
    ::testing::Values(AddCase{"ExactlyAtTheLimitIsRefused", kMax32 - 5, 5, kMax32 - 5, false},
                      AddCase{"OneBelowTheLimitAdds", kMax32 - 6, 5, kMax32 - 1, true},
                      AddCase{"ZeroNotifiesNobody", 100, 0, 100, false},
                      AddCase{"NegativeLowers", 100, -30, 70, true},
                      AddCase{"HostileBalanceDoesNotWrap", std::numeric_limits<std::int64_t>::min() + 1, -10,
                              std::numeric_limits<std::int64_t>::min() + 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataManagerTest, SpendMoneyAtTheBalanceAndBelowIt) {
  auto& dm = Started();
  MoneySpy spy;
  dm.AddMoneyListener(&spy);
  dm.AddMoneyListener(&spy);  // a duplicate registration is ignored
  // Clears the dirty flag, so that the refused purchase below can be shown to schedule nothing.
  dm.FlushPendingSave();

  dm.GetCurrentData().PlayerData.Money = 9;
  EXPECT_FALSE(dm.SpendMoney(10));
  EXPECT_EQ(dm.Money(), 9);
  EXPECT_FALSE(dm.IsDataDirty());
  EXPECT_TRUE(spy.calls.empty());

  dm.GetCurrentData().PlayerData.Money = 10;
  EXPECT_TRUE(dm.SpendMoney(10));
  EXPECT_EQ(dm.Money(), 0);
  ASSERT_EQ(spy.calls.size(), 1u);
  EXPECT_EQ(spy.calls[0], std::make_pair(std::int64_t{0}, std::int64_t{10}));
  EXPECT_TRUE(dm.IsDataDirty());

  EXPECT_TRUE(dm.SpendMoney(0));
  EXPECT_EQ(spy.calls.size(), 1u);  // nothing changed, nobody told

  // Unlike spending 0, setting the balance notifies even when the value stays the same, hence the
  // pair 0, 0.
  dm.SetMoney(0);
  ASSERT_EQ(spy.calls.size(), 2u);
  EXPECT_EQ(spy.calls[1], std::make_pair(std::int64_t{0}, std::int64_t{0}));
  dm.RemoveMoneyListener(&spy);
  MoneySpy stranger;
  dm.RemoveMoneyListener(&stranger);  // unknown removal: nothing happens
  dm.SetMoney(1);
  EXPECT_EQ(spy.calls.size(), 2u);
}

TEST_F(DataManagerTest, TicketsFollowTheSameGuards) {
  auto& dm = Started();
  TicketsSpy spy;
  dm.AddTicketsListener(&spy);
  dm.SetTickets(kMax32 - 5);
  dm.AddTickets(5);
  EXPECT_EQ(dm.Tickets(), kMax32 - 5);
  dm.AddTickets(4);
  EXPECT_EQ(dm.Tickets(), kMax32 - 1);
  dm.SetTickets(2);
  EXPECT_FALSE(dm.SpendTickets(3));
  EXPECT_TRUE(dm.SpendTickets(2));
  // Four entries for six calls: the add that would reach the limit and the purchase beyond the
  // balance tell nobody.
  EXPECT_EQ(spy.calls, (std::vector<int>{kMax32 - 5, kMax32 - 1, 2, 0}));
  dm.RemoveTicketsListener(&spy);
}

TEST_F(DataManagerTest, RatingGuardAtSixtyFourBitsAndTheLeaderboardReport) {
  auto& dm = Started();
  services::GameServiceManager::Instance().Authenticate(false, nullptr);  // reports need a signed-in player
  RatingSpy spy;
  dm.AddRatingListener(&spy);
  const std::int64_t max = std::numeric_limits<std::int64_t>::max();
  dm.SetRating(max - 5);
  dm.AddRating(5);
  EXPECT_EQ(dm.RatingPlayer(), max - 5);
  dm.AddRating(4);
  EXPECT_EQ(dm.RatingPlayer(), max - 1);
  EXPECT_EQ(spy.calls, (std::vector<std::int64_t>{max - 5, max - 1}));
  // One report for each accepted change, SetRating and the add of 4; the refused add of 5 sends
  // none.
  EXPECT_EQ(logs.Count("Report progress is success"), 2);
  dm.RemoveRatingListener(&spy);
}

// ---- the rest of the operations ----------------------------------------------------------------

TEST_F(DataManagerTest, CardCounterClampsAndSavesAtOnce) {
  auto& dm = Started();
  dm.SetCardCounter(0, false);
  writes = 0;
  dm.ChangeCardCounter(-1, true);
  EXPECT_EQ(dm.PlayerData().CounterToCardBonus, 0);
  EXPECT_TRUE(dm.CanCardBonus());
  EXPECT_EQ(writes, 1);
  // With false the clamped value stays in memory only: it is neither written nor scheduled.
  dm.SetCardCounter(500, false);
  EXPECT_EQ(dm.PlayerData().CounterToCardBonus, 100);
  EXPECT_EQ(writes, 1);
  EXPECT_FALSE(dm.IsDataDirty());
}

TEST_F(DataManagerTest, UnlocksAppendOnceButLocationsAppendAgain) {
  auto& dm = Started();
  dm.FlushPendingSave();
  dm.UnlockTool(TypeToolEnum::Tool1);
  EXPECT_EQ(dm.PlayerData().UnlockTools.size(), 1u);
  EXPECT_FALSE(dm.IsDataDirty());
  dm.UnlockTool(TypeToolEnum::Tool3);
  EXPECT_FALSE(dm.CheckLockTool(TypeToolEnum::Tool3));
  EXPECT_TRUE(dm.IsDataDirty());

  // Visual1 is already unlocked in a new profile, and the list takes it a second time, whereas
  // UnlockTool skips a tool it already holds.
  dm.UnlockLocation(TypeVisualEnum::Visual1);
  EXPECT_EQ(dm.PlayerData().LocationData.UnlockTypeVisual,
            (std::vector<TypeVisualEnum>{TypeVisualEnum::Visual1, TypeVisualEnum::Visual1}));
  EXPECT_EQ(dm.PlayerData().LocationData.CurrentTypeVisual, TypeVisualEnum::Visual1);
}

TEST_F(DataManagerTest, ClampedCountersStayInRange) {
  auto& dm = Started();
  dm.GetCurrentData().PlayerData.UnlockToolAds = 5;
  dm.CountAddUnlockToolAds(1);
  EXPECT_EQ(dm.PlayerData().UnlockToolAds, 5);
  dm.CountAddUnlockToolAds(-9);
  EXPECT_EQ(dm.PlayerData().UnlockToolAds, 0);
  dm.AddedPercentUnlockCookieSkin(70.0f);
  dm.AddedPercentUnlockCookieSkin(70.0f);
  EXPECT_FLOAT_EQ(dm.PlayerData().CookieSkinData.PercentUnlock, 100.0f);
  // Choosing the next skin also sets the progress back to 0, so the 100 reached for the previous
  // one does not carry over.
  dm.SetTargetIdUnlockCookieSkin(3);
  EXPECT_EQ(dm.PlayerData().CookieSkinData.IdUnlock, 3);
  EXPECT_FLOAT_EQ(dm.PlayerData().CookieSkinData.PercentUnlock, 0.0f);
}

TEST_F(DataManagerTest, MiniGamesWalkInOrderThenDrawAtRandom) {
  auto& dm = Started();
  dm.LevelUp();
  dm.LevelUp();
  EXPECT_EQ(dm.PlayerData().CountToMiniGame, 1);
  dm.LevelUpMiniGame();
  EXPECT_EQ(dm.PlayerData().CurrentMiniGameEnum, TypeMiniGameEnum::RedLightGreenLight);
  EXPECT_EQ(dm.PlayerData().CountToMiniGame, 3);
  dm.LevelUpMiniGame();
  EXPECT_EQ(dm.PlayerData().CurrentMiniGameEnum, TypeMiniGameEnum::GlassBridge);
  // Were the draws even, a given game would be missing from 60 of them only a few times in 100
  // billion runs.
  std::vector<int> seen(3, 0);
  for (int i = 0; i < 60; ++i) {
    dm.LevelUpMiniGame();
    const int v = static_cast<int>(dm.PlayerData().CurrentMiniGameEnum);
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 2);
    ++seen[v];
  }
  EXPECT_GT(seen[0], 0);  // past the third win every game can come up
  EXPECT_GT(seen[1], 0);
  EXPECT_GT(seen[2], 0);
}

TEST_F(DataManagerTest, AskingForAnUpgradeAddsItsEntry) {
  auto& dm = Started();
  dm.FlushPendingSave();
  // The question itself inserts an entry at level 0 without marking the data dirty; both level-ups
  // then use that entry.
  EXPECT_EQ(dm.GetLevelUpgrade(TypeUpgradeEnum::Money), 0);
  ASSERT_EQ(dm.PlayerData().UpgradeDatas.size(), 1u);
  EXPECT_FALSE(dm.IsDataDirty());
  dm.LevelUpUpgrade(TypeUpgradeEnum::Money);
  dm.LevelUpUpgrade(TypeUpgradeEnum::Money);
  EXPECT_EQ(dm.GetLevelUpgrade(TypeUpgradeEnum::Money), 2);
  EXPECT_EQ(dm.PlayerData().UpgradeDatas.size(), 1u);
  EXPECT_TRUE(dm.IsDataDirty());
}

TEST_F(DataManagerTest, LanguageSwitchesTheTextsAndTellsListeners) {
  auto& dm = Started();
  dm.FlushPendingSave();
  LanguageSpy spy;
  dm.AddLanguageListener(&spy);
  // The flag only decides whether a save is scheduled; texts and listeners change either way.
  dm.SetLanguage(TypeLanguageEnum::Russian, false);
  EXPECT_EQ(localization::ZLocalizationManager::Instance().CurrentLanguage(), "RU");
  EXPECT_FALSE(dm.IsDataDirty());
  dm.SetLanguage(TypeLanguageEnum::English, true);
  EXPECT_EQ(localization::ZLocalizationManager::Instance().CurrentLanguage(), "EN");
  EXPECT_TRUE(dm.IsDataDirty());
  EXPECT_EQ(spy.calls, (std::vector<TypeLanguageEnum>{TypeLanguageEnum::Russian, TypeLanguageEnum::English}));
  dm.RemoveLanguageListener(&spy);
}

TEST_F(DataManagerTest, SettingsSaveAtOnceOnlyWhenAsked) {
  auto& dm = Started();
  writes = 0;
  dm.SetSoundValue(0.0f, false);
  dm.SetVibrationValue(false, false);
  EXPECT_EQ(writes, 0);
  dm.SetMusicValue(0.0f, true);
  EXPECT_EQ(writes, 1);
  // A save writes the whole profile, so the sound and vibration values set without saving reach
  // the disk with the music value.
  const GameData disk = OnDisk();
  EXPECT_EQ(disk.SoundValue, 0.0f);
  EXPECT_FALSE(disk.Vibration);
  EXPECT_FALSE(dm.IsDataDirty());
}

TEST_F(DataManagerTest, CreatorRemovesOnlyWhatIsThere) {
  auto& dm = Started();
  CreateCookieData a{TypeBaseCookieEnum::Base3, TypeMainBackCookieEnum::MainBack2,
                     TypeCenterBackCookieEnum::None, "i"};
  dm.AddCookieCreate(a);
  dm.AddCookieCreate(a);
  dm.FlushPendingSave();
  dm.RemoveCookieCreate(CreateCookieData{});
  EXPECT_FALSE(dm.IsDataDirty());
  // Equal cookies are stored separately, and a removal takes out one of them, not both.
  dm.RemoveCookieCreate(a);
  EXPECT_EQ(dm.GetCreateCookieDataset().size(), 1u);
  EXPECT_TRUE(dm.IsDataDirty());
}

}  // namespace
}  // namespace hc::profile
