/*
 * Drives the achievements controller from counted statistics to the reports a fake service
 * receives, and checks the stored preferences, the log and the earn listener along the way. A run
 * has a fixed order: the backend is set, the controller gets its configuration, the controllers
 * are connected if the service is signed in, and one frame lets the controller start. Restart ends
 * a run but keeps the preferences, which is how counts reach the next one. The controller and the
 * manager are singletons, so the tests reach them through Instance().
 */
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Prefs.h"
#include "game/core/GameManager.h"
#include "game/services/AchievementsController.h"
#include "game/services/GameServiceManager.h"
#include "game/services/IAchievementGlobalEarnedListener.h"
#include "game/services/LeaderboardController.h"
#include "tests/game/services/AchievementFixture.h"
#include "tests/game/services/FakeGamesServiceBackend.h"
#include "tests/support/EngineTest.h"

namespace hc::testing {
namespace {

using profile::AchievementNames;
using services::AchievementsController;
using services::GameServiceManager;
using services::StatisticValues;

class AchievementsControllerTest : public EngineTest {
 protected:
  // Every test begins in a run that is signed out. One that needs a signed-in start calls Restart
  // first and then StartRun(true).
  AchievementsControllerTest() { StartRun(false); }

  // A start of the game: the managers' creator hands over the configuration; the controller
  // starts on the first frame. `signedIn`: the service is signed in and connected by then.
  void StartRun(bool signedIn) {
    auto owned = std::make_unique<FakeGamesServiceBackend>();
    // Taken before the move, which leaves owned empty. Each StartRun points fake at the backend of
    // the new run.
    fake = owned.get();
    fake->signedIn = signedIn;
    GameServiceManager::Instance().SetBackend(std::move(owned));
    AchievementsController::Instance().Init(TestAchievements());
    // Has to come before the frame: the controller's start on that frame is what reports
    // achievements earned earlier, and without a connection it sends nothing.
    if (signedIn) Connect();
    Frames(1);
  }
  void Connect() {
    GameServiceManager::Instance().SetControllers(&AchievementsController::Instance(),
                                                  &services::LeaderboardController::Instance());
  }
  // The service ids reported so far with their percent, answered as they come.
  std::vector<std::pair<std::string, double>> Reported() {
    // Empties the queue, so a second call returns only what came since the first. The loop relies
    // on AnswerProgress removing the entry it answers, and id and percent are copied out before
    // that happens.
    std::vector<std::pair<std::string, double>> out;
    while (!fake->progress.empty()) {
      out.emplace_back(fake->progress.front().id, fake->progress.front().percent);
      fake->AnswerProgress(fake->progress.front().id, true);
    }
    return out;
  }

  AchievementsController& achievements() { return AchievementsController::Instance(); }
  FakeGamesServiceBackend* fake = nullptr;  // owned by the manager
};

using Reports = std::vector<std::pair<std::string, double>>;

TEST_F(AchievementsControllerTest, ALimitOfThreeIsReportedAtFullOnceAndNeverAgainAsTheStatisticGrows) {
  Restart();
  StartRun(true);
  // The limit is 3, so the counts 1 and 2 must stay silent and the third one below earns it.
  for (int i = 0; i < 2; ++i) achievements().Increment(StatisticValues::Upgrade1, 1);
  EXPECT_TRUE(Reported().empty()) << "two of three earn nothing";
  EXPECT_FALSE(achievements().IsEarned(AchievementNames::Upgrade1));

  achievements().Increment(StatisticValues::Upgrade1, 1);
  EXPECT_EQ(Reported(), (Reports{{"svc_upgrade_1", 100.0}}));
  EXPECT_TRUE(logs.Contains("<color=blue>Get Achievement Upgrade1</color>"));
  EXPECT_TRUE(achievements().IsEarned(AchievementNames::Upgrade1));

  // The statistic keeps growing after the achievement is earned, from 3 to 6, but neither the
  // report nor the log line is repeated.
  for (int i = 0; i < 3; ++i) achievements().Increment(StatisticValues::Upgrade1, 1);
  EXPECT_TRUE(Reported().empty());
  EXPECT_EQ(logs.Count("<color=blue>Get Achievement Upgrade1</color>"), 1);
  EXPECT_EQ(achievements().Value(StatisticValues::Upgrade1), 6);

  // One count past the limit earns it just the same, at 100 %, not 500 %.
  Restart();
  // The stored 6 is still at or above the limit of 3, so the start sends the achievement again,
  // capped at 100 where 6 of 3 would give 200.
  StartRun(true);
  EXPECT_EQ(Reported(), (Reports{{"svc_upgrade_1", 100.0}})) << "the start reports what was earned before";
  achievements().Increment(StatisticValues::CompleteCookie1, 5);
  EXPECT_EQ(Reported(), (Reports{{"svc_cookie_1", 100.0}}));
}

TEST_F(AchievementsControllerTest, ACountMadeWhileSignedOutEarnsLocallyAndReachesTheServiceAtTheNextStart) {
  achievements().Increment(StatisticValues::CompleteCookie1, 1);
  EXPECT_TRUE(achievements().IsEarned(AchievementNames::CompleteCookie1));
  EXPECT_TRUE(achievements().GetAchievements(StatisticValues::CompleteCookie1).front().Earned);
  EXPECT_TRUE(fake->progress.empty()) << "nothing goes out while signed out";

  // The next start, signed in by the time the controller starts, reports it again.
  Restart();
  StartRun(true);
  EXPECT_TRUE(logs.Contains("Achievements controller started!"));
  const Reports atStart = Reported();
  EXPECT_FALSE(atStart.empty());
  // How often the start reports it is left open; what counts is that nothing but this achievement
  // is sent.
  for (const auto& report : atStart)
    EXPECT_EQ(report, (std::pair<std::string, double>{"svc_cookie_1", 100.0}));

  // The game signs in only after the controller has started: the sign-in sends what the start
  // could not (regression: the start's report was dropped and the service never heard of it).
  Restart();
  StartRun(false);
  EXPECT_TRUE(fake->progress.empty());
  // The sign-in is requested here and answered by hand on the next line, so the controller has
  // long started when the service becomes available.
  core::GameManager::Instance().SingInService(nullptr, true);
  fake->AnswerSignIn(true);
  EXPECT_EQ(Reported(), (Reports{{"svc_cookie_1", 100.0}}));
}

// Regression: a limit of 0 earned the achievement at start with nothing counted, and its progress
// was 0 / 0 on its way to the service.
TEST_F(AchievementsControllerTest, ALimitOfZeroCountsAsOne) {
  Restart();
  StartRun(true);
  // With the limit taken as 1, a count of 0 gives 0 / 1 = 0 and is not earned, and the first count
  // gives 1 / 1 and earns it.
  EXPECT_FALSE(achievements().IsEarned(AchievementNames::UpgradeMoneyMax));
  EXPECT_TRUE(Reported().empty());
  const auto rows = achievements().GetAchievements(StatisticValues::UpgradeMoneyMax);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_FALSE(rows[0].Earned);
  EXPECT_EQ(rows[0].Percent, 0.0f);

  achievements().Increment(StatisticValues::UpgradeMoneyMax, 1);
  // This achievement is configured with an empty service id, so its member name is sent in place
  // of one.
  EXPECT_EQ(Reported(), (Reports{{"UpgradeMoneyMax", 100.0}}));
  // Rows carry a fraction from 0 to 1, while the service is given a percentage from 0 to 100.
  EXPECT_EQ(achievements().GetAchievements(StatisticValues::UpgradeMoneyMax)[0].Percent, 1.0f);
}

TEST_F(AchievementsControllerTest, StatisticsLiveInThePreferencesUnderTheirMemberNames) {
  achievements().Increment(StatisticValues::Upgrade1, 2);
  // No configured achievement watches this statistic, as the one named UnlockSkinAll watches
  // UnlockSkin1; it is stored all the same.
  achievements().Increment(StatisticValues::UnlockSkinAll, 1);
  // The member name is the key, so renaming a member would cut players off from the counts they
  // have stored.
  EXPECT_EQ(engine::Prefs::GetInt("Upgrade1"), 2);
  EXPECT_EQ(engine::Prefs::GetInt("UnlockSkinAll"), 1);

  Restart();  // the preferences are read from the file again
  StartRun(false);
  EXPECT_EQ(achievements().Value(StatisticValues::Upgrade1), 2);
  // Two counts from the earlier run and this one make 3, which reaches the limit across a restart.
  achievements().Increment(StatisticValues::Upgrade1, 1);
  EXPECT_EQ(engine::Prefs::GetInt("Upgrade1"), 3);
  EXPECT_TRUE(achievements().IsEarned(AchievementNames::Upgrade1));

  // A count made before the controller's first frame adds to what was stored (regression: it
  // replaced it, and three upgrades became one).
  Restart();
  // StartRun is not used here because it would run the first frame. The stored 3 must become 4
  // without it. As fake is not updated, the rest of this test leaves it alone.
  auto owned = std::make_unique<FakeGamesServiceBackend>();
  GameServiceManager::Instance().SetBackend(std::move(owned));
  achievements().Init(TestAchievements());
  achievements().Increment(StatisticValues::Upgrade1, 1);
  EXPECT_EQ(engine::Prefs::GetInt("Upgrade1"), 4);

  // A damaged value counts from 0.
  engine::Prefs::SetInt("CompleteCookie1", -7);
  achievements().Init(TestAchievements());
  EXPECT_EQ(achievements().Value(StatisticValues::CompleteCookie1), 0);
  EXPECT_TRUE(logs.Contains(
      engine::LogLevel::Warning,
      "Achievement statistic CompleteCookie1 = -7 in the preferences is below 0; counted from 0"));
}

TEST_F(AchievementsControllerTest, CountsThatAreNoCountsChangeNothing) {
  // A good count first, so that a reset to 0 would be noticed as well as a subtraction.
  achievements().Increment(StatisticValues::Upgrade1, 1);
  for (int bad : {0, -1, std::numeric_limits<int>::min()}) {
    logs.Clear();
    achievements().Increment(StatisticValues::Upgrade1, bad);
    EXPECT_EQ(achievements().Value(StatisticValues::Upgrade1), 1) << bad;
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning,
                              "Increment of Upgrade1 by " + std::to_string(bad) + " ignored"));
  }
  logs.Clear();
  // Here the statistic itself is wrong and not the amount, so an error is expected where the bad
  // amounts gave a warning.
  achievements().Increment(static_cast<StatisticValues>(42), 1);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Increment of an unknown statistic 42"));

  // The top of the range holds instead of wrapping to a negative count.
  achievements().Increment(StatisticValues::Upgrade1, std::numeric_limits<int>::max());
  EXPECT_EQ(achievements().Value(StatisticValues::Upgrade1), std::numeric_limits<int>::max());
  achievements().Increment(StatisticValues::Upgrade1, 5);
  EXPECT_EQ(engine::Prefs::GetInt("Upgrade1"), std::numeric_limits<int>::max());
}

TEST_F(AchievementsControllerTest, TheLevelCountStatisticsStartAtTheirThresholds) {
  // The rows sit on both sides of the thresholds, as with 4 and 5, 9 and 10, or 40 and 41. One win
  // adds at most one to each statistic, and level 0 or a negative level adds nothing.
  const struct {
    int lastLevel;
    int cookie1, cookie5, cookie10, cookie30, cookieAll;
  } cases[] = {{0, 0, 0, 0, 0, 0},  {1, 1, 0, 0, 0, 0},  {4, 1, 0, 0, 0, 0},  {5, 1, 1, 0, 0, 0},
               {9, 1, 1, 0, 0, 0},  {10, 1, 1, 1, 0, 0}, {30, 1, 1, 1, 1, 0}, {40, 1, 1, 1, 1, 0},
               {41, 1, 1, 1, 1, 1}, {-3, 0, 0, 0, 0, 0}};
  for (const auto& c : cases) {
    // Each row starts from nothing. Otherwise the counts would add up from row to row, and
    // CompleteCookie1 would already stand at 3 after the levels 1, 4 and 5.
    engine::Prefs::DeleteAll();
    achievements().Init(TestAchievements());
    achievements().CountCompletedLevel(c.lastLevel);
    EXPECT_EQ(achievements().Value(StatisticValues::CompleteCookie1), c.cookie1) << c.lastLevel;
    EXPECT_EQ(achievements().Value(StatisticValues::CompleteCookie5), c.cookie5) << c.lastLevel;
    EXPECT_EQ(achievements().Value(StatisticValues::CompleteCookie10), c.cookie10) << c.lastLevel;
    EXPECT_EQ(achievements().Value(StatisticValues::CompleteCookie30), c.cookie30) << c.lastLevel;
    EXPECT_EQ(achievements().Value(StatisticValues::CompleteCookieAll), c.cookieAll) << c.lastLevel;
  }
}

// Keeps a copy of every call, so the outer vector counts the calls and each inner one holds what a
// single count earned.
class RecordingListener : public services::IAchievementGlobalEarnedListener {
 public:
  void AchievementsEarned(const std::vector<AchievementNames>& earned) override { heard.push_back(earned); }
  std::vector<std::vector<AchievementNames>> heard;
};

TEST_F(AchievementsControllerTest, TheEarnListenerHearsEachCountThatEarnedSomethingOnce) {
  RecordingListener listener;
  achievements().SetEarnListener(&listener);
  // A count of 2 meets the limits 1 and 2 at once, which must give one call with both achievements
  // in configuration order. The next count finds both already earned, and Upgrade1 only gets to 1
  // of 3, so neither adds a call.
  achievements().Increment(StatisticValues::UnlockSkin1, 2);  // both achievements watching it
  achievements().Increment(StatisticValues::UnlockSkin1, 1);
  achievements().Increment(StatisticValues::Upgrade1, 1);
  ASSERT_EQ(listener.heard.size(), 1u);
  EXPECT_EQ(listener.heard[0],
            (std::vector<AchievementNames>{AchievementNames::UnlockSkin1, AchievementNames::UnlockSkinAll}));
  // The listener lives on this test's stack and the controller is a singleton that outlives it, so
  // the pointer is taken back before the test returns.
  achievements().SetEarnListener(nullptr);
}

TEST_F(AchievementsControllerTest, TheTableHasOneRowPerConfiguredAchievement) {
  achievements().Increment(StatisticValues::Upgrade1, 2);
  achievements().Increment(StatisticValues::UnlockSkin1, 1);
  const auto table = achievements().GetAchievementsTable();
  // The loop below uses the table's index for rows as well, so both need the same length. An
  // achievement added to the fixture needs a row here, in the same position.
  ASSERT_EQ(table.size(), TestAchievements().Achievements.size());
  const struct {
    AchievementNames id;
    int value;
    float percent;
    bool earned;
  } rows[] = {{AchievementNames::CompleteCookie1, 0, 0.0f, false},
              {AchievementNames::Upgrade1, 2, 2.0f / 3.0f, false},
              {AchievementNames::UnlockSkin1, 1, 1.0f, true},
              {AchievementNames::UnlockSkinAll, 1, 0.5f, false},
              {AchievementNames::UpgradeMoneyMax, 0, 0.0f, false}};
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].Info.Id, rows[i].id) << i;
    EXPECT_EQ(table[i].Value, rows[i].value) << i;
    // Two thirds has no exact float value, so this comparison allows for rounding.
    EXPECT_FLOAT_EQ(table[i].Percent, rows[i].percent) << i;
    EXPECT_EQ(table[i].Earned, rows[i].earned) << i;
    EXPECT_EQ(table[i].Info.CurrentValue, rows[i].value) << i;
  }
  EXPECT_EQ(achievements().GetAchievements(StatisticValues::UnlockSkin1).size(), 2u);
  // A statistic that no configured achievement watches gives an empty list.
  EXPECT_TRUE(achievements().GetAchievements(StatisticValues::CompleteCookie30).empty());
  EXPECT_EQ(achievements().TryGetAchievement("Upgrade1")->GooglePlayServiceId, "svc_upgrade_1");
  // CompleteCookie30 is a member name but is not configured, so the lookup goes by the
  // configuration and not by the enum.
  EXPECT_FALSE(achievements().TryGetAchievement("CompleteCookie30").has_value());
  EXPECT_FALSE(achievements().TryGetAchievement("").has_value());
}

}  // namespace
}  // namespace hc::testing
