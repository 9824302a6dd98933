// The daily cycle across day boundaries, missed days, a clock set back, the claim and what a bad
// stored state turns into.
#include <filesystem>

#include "engine/core/FileSystem.h"
#include "game/profile/ProfileSerializer.h"
#include "game/services/daily/RoundTripDate.h"
#include "tests/game/services/daily/DailyRewardsFixture.h"

namespace hc::services::testing {
namespace {

using Days = std::vector<int>;
using C = DailyRewardsController;

// Days are counted from 0, so day one is stored as last reward 0 and as the list "0". The default
// of -1 below would show a key that was never written.
TEST_F(DailyRewardsTest, TheFirstLaunchMakesDayOneClaimableAtOnceAndStoresTheGrant) {
  Launch();
  EXPECT_EQ(screen.constructs, 1);
  EXPECT_EQ(Available(), Days{0});
  EXPECT_EQ(screen.available, Days{0});
  EXPECT_TRUE(screen.claimed.empty());
  EXPECT_TRUE(controller->CheckAvailableReward());
  EXPECT_EQ(engine::Prefs::GetInt(C::kLastRewardKey, -1), 0);
  EXPECT_EQ(Stored(C::kAvailableRewardsKey), "0");
  EXPECT_EQ(RoundTripDate::Parse(Stored(C::kLastRewardActivateDateKey)), kStart) << "granted now";
}

TEST_F(DailyRewardsTest, ADayIsGrantedOnlyOnceTwentyFourHoursHavePassedSinceTheLastGrant) {
  Launch();
  Later(23.0);
  EXPECT_EQ(Available(), Days{0}) << "23 hours grant nothing";
  EXPECT_EQ(RoundTripDate::Parse(Stored(C::kLastRewardActivateDateKey)), kStart) << "nothing stored either";
  // 23 hours and then 1 more make exactly 24, which is already enough for a grant.
  Later(1.0);
  EXPECT_EQ(Available(), (Days{0, 1})) << "day 1 comes with day 0 still unclaimed";
  EXPECT_EQ(controller->LastReward(), 1);
  EXPECT_EQ(Stored(C::kAvailableRewardsKey), "0_1");
  EXPECT_EQ(RoundTripDate::Parse(Stored(C::kLastRewardActivateDateKey)), kStart + 24 * 3600);
  // The next 24 hours count from this grant, not from a claim.
  controller->TryClaimReward(0);
  // This is 47.5 hours after the first grant but only 23.5 after the second, so day 2 is not due.
  // Day 0 is gone because it was claimed.
  Later(23.5);
  EXPECT_EQ(Available(), Days{1});
}

TEST_F(DailyRewardsTest, TenDaysAwayGrantOnlyTheNextDay) {
  Launch();
  Later(24.0);
  Later(24.0);
  ASSERT_EQ(controller->LastReward(), 2);
  // 240 hours are ten days, yet the last reward moves only from 2 to 3: one check grants at most
  // one day, and missed days are not made up.
  Later(240.0);
  EXPECT_EQ(controller->LastReward(), 3);
  EXPECT_EQ(Available(), (Days{0, 1, 2, 3}));
}

TEST_F(DailyRewardsTest, AClockSetBackADayGrantsADayToo) {
  Launch();
  // The clock now reads 25 hours before the last grant; a gap of that size grants a day in either
  // direction.
  Later(-25.0);
  EXPECT_EQ(Available(), (Days{0, 1}));
}

TEST_F(DailyRewardsTest, TheNextCycleWaitsUntilEveryDayOfThisOneIsClaimed) {
  Launch();
  for (int day = 1; day <= 6; ++day) {
    // Each round claims the day granted before it and then waits for the next. Round 5 skips its
    // claim, which leaves index 4 open, and index 6 is the newest grant when the loop ends.
    if (day != 5) controller->TryClaimReward(day - 1);  // day 4 (index 4) is left
    Later(24.0);
  }
  ASSERT_EQ(controller->LastReward(), 6);
  ASSERT_EQ(Available(), (Days{4, 6}));
  controller->TryClaimReward(6);
  logs.Clear();
  // A further day would be due by time alone; the unclaimed index 4 holds it back.
  Later(24.0);
  EXPECT_EQ(Available(), Days{4}) << "nothing granted";
  EXPECT_TRUE(logs.Contains(C::kCycleNotClaimedMessage));
  // Claiming the last day of the cycle more than 24 hours after day 7's grant starts the next one.
  controller->TryClaimReward(4);
  // No time passes between the claim and this check, so the claim itself has to look for a due
  // grant.
  EXPECT_EQ(Available(), Days{0});
  EXPECT_EQ(controller->LastReward(), 0);
  EXPECT_TRUE(controller->GetClaimedDays().empty()) << "a new cycle: nothing of it claimed yet";
}

TEST_F(DailyRewardsTest, AClaimPaysItsRewardAndSavesTheProfileAndTheClaimAtOnce) {
  Launch();
  Later(24.0);
  Later(24.0);
  // Balances are read before the claims, so the checks do not depend on what the profile starts
  // with.
  const auto money = Data().Money();
  const int tickets = Data().Tickets();
  const auto rating = Data().RatingPlayer();
  const struct {
    int day;
    Type type;
    int amount;
  } claims[] = {{0, Type::Money, 100}, {1, Type::Tickets, 200}, {2, Type::Rating, 300}};
  for (const auto& c : claims) controller->TryClaimReward(c.day);
  EXPECT_EQ(Data().Money(), money + 100);
  EXPECT_EQ(Data().Tickets(), tickets + 200);
  EXPECT_EQ(Data().RatingPlayer(), rating + 300);
  EXPECT_TRUE(logs.Contains(" Reward [Money 100] Claimed!"));
  EXPECT_EQ(screen.claimed, (Days{0, 1, 2}));
  EXPECT_EQ(screen.hides, 1) << "the calendar goes once nothing is left";

  // Regression: the claim reached the preferences at once while the payout waited for the
  // deferred save, so quitting right after a claim lost the reward.
  const auto onDisk = profile::ProfileSerializer::FromFileText(
      engine::FileSystem::ReadFile(dataDir() / "MainProfile.json").value_or(""));
  ASSERT_TRUE(onDisk.data.has_value());
  EXPECT_EQ(onDisk.data->PlayerData.Money, money + 100);
  // Reloading replaces the preferences in memory with the stored ones, so the check below sees
  // what was really saved.
  engine::Prefs::Reload();
  EXPECT_EQ(Stored(C::kAvailableRewardsKey), "") << "the claim itself is on disk too";
}

TEST_F(DailyRewardsTest, ADayThatIsNotAvailableIsNeverPaid) {
  Launch();
  controller->TryClaimReward(0);
  const auto money = Data().Money();
  const int tickets = Data().Tickets();
  // Day 0 is already claimed, day 1 not yet granted, and the others lie outside a cycle whose
  // indexes run from 0 to 6.
  for (int day : {0, 1, -1, 7, 1000}) controller->TryClaimReward(day);
  EXPECT_EQ(Data().Money(), money);
  EXPECT_EQ(Data().Tickets(), tickets);
}

// Regressions: an unreadable date crashed the check, stored day numbers outside the cycle and a
// cycle that is not seven long indexed out of range.
TEST_F(DailyRewardsTest, ABadStoredStateIsRepairedNotTrusted) {
  // 25 hours back makes a grant due, while one hour back does not, so the second date shows the
  // repair on its own.
  const std::string dayAgo = RoundTripDate::Format(kStart - 25 * 3600);
  const std::string justNow = RoundTripDate::Format(kStart - 3600);
  const struct {
    const char* what;
    std::string date;
    int lastReward;
    std::string available;
    Days expected;
    int expectedLast;
    std::string stored;
  } cases[] = {
      {"an unreadable date is a first run", "last Tuesday", 4, "", {0}, 0, "0"},
      {"a date of another form is a first run", "05/01/2024 13:45", 2, "1", {1, 0}, 0, "1_0"},
      {"days outside the cycle are dropped", justNow, 3, "-1_2_9_x__3_2", {2, 3}, 3, "2_3"},
      {"days outside the cycle are dropped before a grant", dayAgo, 3, "7_3", {3, 4}, 4, "3_4"},
      {"a last day past the cycle is its end", dayAgo, 42, "", {0}, 0, "0"},
      {"a negative last day is the cycle's end", dayAgo, -3, "5", {5}, 6, "5"},
      {"an empty list of days is none", justNow, 1, "", {}, 1, ""},
  };
  // In "-1_2_9_x__3_2" only 2 and 3 are valid, and the repeated 2 counts once. A last day of 42 is
  // taken as 6, so the grant wraps to 0. For -3 it is also 6, but the unclaimed day 5 blocks a new
  // cycle. A date in another form restarts at day 0 yet keeps the stored day 1, giving "1_0".
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Prefs::DeleteAll();
    engine::Prefs::SetString(C::kLastRewardActivateDateKey, c.date);
    engine::Prefs::SetInt(C::kLastRewardKey, c.lastReward);
    engine::Prefs::SetString(C::kAvailableRewardsKey, c.available);
    controller->InitializeTimer();
    EXPECT_EQ(Available(), c.expected);
    EXPECT_EQ(controller->LastReward(), c.expectedLast);
    EXPECT_EQ(Stored(C::kAvailableRewardsKey), c.stored);
    // The default of -100 is no expected value, so a missing key cannot pass for a repaired one.
    EXPECT_EQ(engine::Prefs::GetInt(C::kLastRewardKey, -100), c.expectedLast);
    for (int day : controller->GetClaimedDays()) EXPECT_TRUE(day >= 0 && day < 7) << day;
  }
}

TEST_F(DailyRewardsTest, ACycleOfAnotherLengthFollowsItsList) {
  const struct {
    int days;
    Days afterFourGrants;
  } cases[] = {{3, {1}}, {1, {0}}, {10, {4}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.days);
    engine::Prefs::DeleteAll();
    controller->config = Cycle(c.days);
    // The previous case moved the clock four days on, so each case starts again from the same
    // moment.
    clock = kStart;
    controller->InitializeTimer();
    for (int grant = 0; grant < 4; ++grant) {
      // Days(...) makes a separate list to loop over, since every claim changes the available
      // days. With three days the grants run 0, 1, 2, 0, 1; with ten they reach 4; with one, day 0
      // keeps coming back.
      for (int day : Days(Available())) controller->TryClaimReward(day);
      Later(24.0);
    }
    EXPECT_EQ(Available(), c.afterFourGrants);
    EXPECT_LT(controller->LastReward(), c.days);
  }
  // No rewards at all: nothing is ever claimable.
  controller->config.rewards.clear();
  // Two days are more than enough for a grant, so only the empty reward list can hold it back.
  Later(48.0);
  EXPECT_FALSE(controller->CheckAvailableReward());
}

}  // namespace
}  // namespace hc::services::testing
