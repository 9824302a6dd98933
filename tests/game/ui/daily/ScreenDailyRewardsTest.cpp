// The daily calendar as the game builds it, over the real controller and a clock the test moves:
// what each day shows, which day the claim takes, the back key, and the calendar closing itself.
#include <ctime>

#include <fmt/format.h>

#include "engine/core/Prefs.h"
#include "engine/core/WallClock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/services/daily/DailyRewardsController.h"
#include "game/ui/daily/DailyRewardUiItem.h"
#include "game/ui/daily/ScreenDailyRewards.h"
#include "tests/game/ui/menu/MenuScreensFixture.h"

namespace hc::testing {
namespace {

using services::DailyRewardsConfig;
using services::DailyRewardsController;
using State = ui::DailyRewardUiItem::DailyRewardState;
using Type = DailyRewardsConfig::DailyRewardType;

// Runs the calendar against a real controller. Time passes for the controller only when a test
// moves the clock field, and rewards are paid into the real profile.
class ScreenDailyRewardsTest : public MenuScreens {
 protected:
  ScreenDailyRewardsTest() {
    // The source reads the field through this, so later changes to the clock are seen at once; the
    // destructor must remove the source before the field is gone.
    engine::WallClock::SetSource([this] { return clock; });
    controller = &engine::GameObject::Create("Daily").AddComponent<DailyRewardsController>();
    // Seven days with differing kinds and amounts, so a claim that takes the wrong day changes the
    // wrong balance.
    controller->config.rewards = {{"daily_reward_coins", Type::Money, 100, "coin"},
                                  {"daily_reward_tickets", Type::Tickets, 2, "icon_ticket"},
                                  {"daily_reward_rating", Type::Rating, 0, "icon_cup"},
                                  {"daily_reward_coins", Type::Money, 400, "coin"},
                                  {"daily_reward_coins", Type::Money, 500, "coin"},
                                  {"daily_reward_tickets", Type::Tickets, 3, "icon_ticket"},
                                  {"daily_reward_coins", Type::Money, 1500, "coin"}};
  }
  ~ScreenDailyRewardsTest() override { engine::WallClock::SetSource(nullptr); }

  ui::ScreenDailyRewards& Calendar() { return Get<ui::ScreenDailyRewards>(); }
  // Days count from zero here, while the calendar's labels count from one.
  ui::DailyRewardUiItem& Day(int day) { return *Calendar().dailyRewardsUI[static_cast<size_t>(day)]; }
  // Moving the clock is not enough: the controller has to look at the time again, and the calendar
  // is then handed the fresh lists.
  void DayLater() {
    clock += 24 * 3600;
    controller->InitializeTimer();
    Calendar().UpdateUI(controller->AvailableDays(), controller->GetClaimedDays());
  }

  std::time_t clock = 1714571112;
  DailyRewardsController* controller = nullptr;
};

TEST_F(ScreenDailyRewardsTest, EachDayShowsItsNumberItsRewardAndItsState) {
  controller->Init(&Calendar());
  // One day after the first start, days 0 and 1 can be claimed and day 2 is still locked.
  DayLater();
  Shown<ui::ScreenDailyRewards>();
  auto& table = localization::ZLocalizationManager::Instance();
  ASSERT_EQ(Calendar().dailyRewardsUI.size(), 7u);
  // The expected label is built from the localization table, so the test holds in whatever
  // language is loaded.
  EXPECT_EQ(Day(0).textDay->GetText(),
            fmt::format(fmt::runtime(table.GetLocalText("screen_daily_reward_day")), 1));
  EXPECT_EQ(Day(6).textDay->GetText(),
            fmt::format(fmt::runtime(table.GetLocalText("screen_daily_reward_day")), 7));
  EXPECT_EQ(Day(0).textRewardName->GetText(), "+100");
  EXPECT_EQ(Day(2).textRewardName->GetText(), table.GetLocalText("daily_reward_rating"))
      << "no amount: its name";
  const State expected[] = {State::UNCLAIMED_AVAILABLE, State::UNCLAIMED_AVAILABLE,
                            State::UNCLAIMED_UNAVAILABLE};
  for (int day = 0; day < 3; ++day) EXPECT_EQ(Day(day).CurrentState(), expected[day]) << day;
  EXPECT_TRUE(Day(0).availableBack->ActiveSelf());
  EXPECT_FALSE(Day(2).availableBack->ActiveSelf());

  // One click takes one day: day 0 becomes claimed and dimmed, and day 1 stays available.
  ASSERT_TRUE(Click(Calendar(), "claimButton"));
  EXPECT_EQ(Day(0).CurrentState(), State::CLAIMED);
  EXPECT_FLOAT_EQ(Day(0).canvasGroup->Alpha(), ui::DailyRewardUiItem::kClaimedAlpha);
  EXPECT_TRUE(Day(0).claimedMark->ActiveSelf());
  EXPECT_EQ(Day(1).CurrentState(), State::UNCLAIMED_AVAILABLE);
}

TEST_F(ScreenDailyRewardsTest, TheClaimTakesTheEarliestDayAndTheCalendarClosesWhenAllAreTaken) {
  controller->Init(&Calendar());
  DayLater();
  Shown<ui::ScreenDailyRewards>();
  // The balances are read first and compared by difference, so the profile's starting amounts do
  // not matter.
  const auto money = Data().Money();
  const int tickets = Data().Tickets();
  ASSERT_TRUE(Click(Calendar(), "claimButton"));
  EXPECT_EQ(Data().Money(), money + 100) << "day 1 before day 2";
  EXPECT_EQ(Data().Tickets(), tickets);
  EXPECT_TRUE(Calendar().IsShowed());
  // The second click takes day 1, which pays 2 tickets. That empties the available list, and the
  // calendar gets half a second to close.
  ASSERT_TRUE(Click(Calendar(), "claimButton"));
  EXPECT_EQ(Data().Tickets(), tickets + 2);
  Seconds(0.5);
  EXPECT_FALSE(Calendar().IsShowed()) << "nothing left to claim";
}

TEST_F(ScreenDailyRewardsTest, TheBackKeyClaimsAsTheButtonDoes) {
  controller->Init(&Calendar());
  // On the first day only day 0 is available, so a single back press both claims its 100 and
  // leaves nothing more to take.
  Shown<ui::ScreenDailyRewards>();
  const auto money = Data().Money();
  BackKey();
  EXPECT_EQ(Data().Money(), money + 100);
  Seconds(0.5);
  EXPECT_FALSE(Calendar().IsShowed());
}

// Regression: with the back key bound to the claim, a calendar with nothing left to claim looked
// for a day that was not there.
TEST_F(ScreenDailyRewardsTest, WithNothingToClaimTheBackKeyClosesTheCalendarAndPaysNothing) {
  controller->Init(&Calendar());
  // The day is claimed through the controller before the calendar is shown, so the calendar opens
  // with no day available.
  controller->TryClaimReward(0);
  Calendar().UpdateUI(controller->AvailableDays(), controller->GetClaimedDays());
  Shown<ui::ScreenDailyRewards>();
  EXPECT_FALSE(Calendar()._claimButton->IsInteractable());
  const auto money = Data().Money();
  // Calling the handler directly gets past the disabled button, so the handler itself must cope
  // with an empty list, and so must the back key after it.
  Calendar().OnClaim();
  BackKey();
  EXPECT_EQ(Data().Money(), money);
  Seconds(0.5);
  EXPECT_FALSE(Calendar().IsShowed());
}

}  // namespace
}  // namespace hc::testing
