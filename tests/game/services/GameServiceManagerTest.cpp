/*
 * Tests the games service from the manager down to the calls that reach the backend, and from the
 * profile and sign-in flow above it. The fixture gives the manager a fake backend and loads a test
 * set of achievements; most tests then make a request, look at what the fake has queued, answer
 * it, and check the callback and the log. Reports need both a signed-in user and the controllers
 * set on the manager. The last two tests go through DataManager and GameManager, which share one
 * rating with the leaderboard.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/FileSystem.h"
#include "game/core/GameManager.h"
#include "game/profile/DataManager.h"
#include "game/profile/DefaultProfile.h"
#include "game/services/AchievementsController.h"
#include "game/services/GameServiceManager.h"
#include "game/services/LeaderboardController.h"
#include "game/services/LocalGamesServiceBackend.h"
#include "tests/game/services/AchievementFixture.h"
#include "tests/game/services/FakeGamesServiceBackend.h"
#include "tests/support/EngineTest.h"

namespace hc::testing {
namespace {

using services::AchievementsController;
using services::GameServiceManager;
using services::LeaderboardController;
using services::LeaderboardNames;
using services::LeaderboardTimeScope;

class GameServiceManagerTest : public EngineTest {
 protected:
  GameServiceManagerTest() { UseFake(); }
  // Also used after a restart. The raw pointer is taken before ownership moves to the manager, so
  // the test can still answer calls. The achievements are loaded here as well, because only
  // configured ones are sent out.
  void UseFake() {
    auto owned = std::make_unique<FakeGamesServiceBackend>();
    fake = owned.get();
    GameServiceManager::Instance().SetBackend(std::move(owned));
    AchievementsController::Instance().Init(TestAchievements());
  }
  // Signed in and connected, the way the game's sign-in leaves it.
  GameServiceManager& SignedIn() {
    auto& manager = GameServiceManager::Instance();
    // No callback is passed; the tests that use this helper care about the state afterwards, not
    // about the sign-in.
    manager.Authenticate(false, nullptr);
    // The sign-in stays open until the fake answers, so the manager is not authenticated before
    // this line.
    fake->AnswerSignIn(true);
    manager.SetControllers(&AchievementsController::Instance(), &LeaderboardController::Instance());
    // Drops the sign-in lines, so that later checks on the log see only the test's own requests.
    logs.Clear();
    return manager;
  }

  FakeGamesServiceBackend* fake = nullptr;  // owned by the manager
};

TEST_F(GameServiceManagerTest, AFailedSignInLeavesEveryReportAtHomeAndAnswersAtOnce) {
  auto& manager = GameServiceManager::Instance();
  // The controllers are set although the sign-in will fail, so that authentication is the one
  // thing missing in the requests below.
  manager.SetControllers(&AchievementsController::Instance(), &LeaderboardController::Instance());
  std::vector<bool> heard;
  manager.Authenticate(true, [&](bool ok) { heard.push_back(ok); });
  ASSERT_EQ(fake->signIns.size(), 1u);
  EXPECT_TRUE(fake->signIns.front().silent);
  EXPECT_TRUE(logs.Contains("Try to auth google play services!"));
  EXPECT_TRUE(heard.empty()) << "the answer is the service's to give";
  fake->AnswerSignIn(false);
  EXPECT_EQ(heard, std::vector<bool>{false});
  EXPECT_TRUE(logs.Contains("Google play services didn't actvate!"));
  EXPECT_FALSE(manager.IsAuthenticated());
  EXPECT_EQ(manager.GetNickName(), "");

  logs.Clear();
  // From here on each request is made while signed out. Those with a callback must still be
  // answered, with a failure, 0 or an empty result, or their callers would wait for good.
  manager.ReportProgress("CompleteCookie1", 1.0f);
  manager.ActivateAchievement("Upgrade1");
  // Starts empty to tell a callback that never ran from one that said false; the empty values
  // below do the same for theirs.
  std::optional<bool> reported;
  manager.ReportScore("main", 50, [&](bool ok) { reported = ok; });
  std::optional<std::int64_t> loaded;
  manager.GetScore("main", [&](std::int64_t score) { loaded = score; });
  bool boardAnswered = false;
  manager.LoadLeaderboard("main", 10, false, LeaderboardTimeScope::AllTime,
                          [&](std::optional<services::LeaderboardScores> scores) {
                            boardAnswered = true;
                            EXPECT_FALSE(scores.has_value());
                          });
  std::optional<std::size_t> listed;
  manager.GetListAchievements([&](std::vector<services::ServiceAchievement> list) { listed = list.size(); });
  EXPECT_EQ(reported, false);
  EXPECT_EQ(loaded, 0);
  EXPECT_TRUE(boardAnswered);
  EXPECT_EQ(listed, 0u);
  EXPECT_EQ(logs.Count("Game service didn't authenticate!"), 3);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Games service: connected, authenticated: false"));
  // The queues show that nothing was passed to the service, which the answers alone would not
  // prove.
  EXPECT_TRUE(fake->progress.empty());
  EXPECT_TRUE(fake->scores.empty());
  EXPECT_TRUE(fake->loads.empty());
  EXPECT_TRUE(fake->scoreLoads.empty());
  EXPECT_TRUE(fake->achievementLoads.empty());
}

TEST_F(GameServiceManagerTest, ASignInAskedForDuringAnotherHearsItsOutcome) {
  auto& manager = GameServiceManager::Instance();
  std::vector<std::string> heard;
  manager.Authenticate(false, [&](bool ok) { heard.push_back(ok ? "first ok" : "first failed"); });
  // This one joins the sign-in already open: the fake holds one call, yet its single answer
  // reaches both callbacks, in the order they asked.
  manager.Authenticate(false, [&](bool ok) { heard.push_back(ok ? "second ok" : "second failed"); });
  ASSERT_EQ(fake->signIns.size(), 1u);
  fake->AnswerSignIn(true);
  EXPECT_EQ(heard, (std::vector<std::string>{"first ok", "second ok"}));
  EXPECT_TRUE(manager.IsAuthenticated());
  EXPECT_EQ(manager.GetNickName(), "Tester");
  EXPECT_TRUE(logs.Contains("Google play services is actvated! Username: Tester"));
  // A later sign-in is a new one.
  manager.Authenticate(false, nullptr);
  // The answer above emptied the queue, so one entry means that a second request really went out,
  // even though the user is already signed in.
  EXPECT_EQ(fake->signIns.size(), 1u);
}

TEST_F(GameServiceManagerTest, OneProgressReportPerAchievementIsInFlight) {
  auto& manager = SignedIn();
  manager.ReportProgress("Upgrade1", 0.25f);
  // Held back by the manager until the report before it is answered. The reports wait per
  // achievement, so CompleteCookie1 does not have to queue behind Upgrade1.
  manager.ReportProgress("Upgrade1", 0.5f);
  manager.ReportProgress("CompleteCookie1", 1.0f);
  manager.ReportProgress("Upgrade1", 1.0f);
  ASSERT_EQ(fake->progress.size(), 2u) << "Upgrade1's later reports wait; CompleteCookie1 has its own turn";
  EXPECT_EQ(fake->progress[0].id, "svc_upgrade_1");
  // Callers give progress as a fraction and the service takes percent: 0.25 becomes 25.
  EXPECT_EQ(fake->progress[0].percent, 25.0);
  EXPECT_EQ(fake->progress[1].id, "svc_cookie_1");
  EXPECT_EQ(fake->progress[1].percent, 100.0);

  // A failed report still lets the next one go.
  fake->AnswerProgress("svc_upgrade_1", false);
  EXPECT_TRUE(logs.Contains(
      "Report achievement progress to google service with id=Upgrade1 to progress=25 is failed"));
  ASSERT_EQ(fake->progress.size(), 2u);
  // The answered report left the front and its successor joined the back, so CompleteCookie1 is
  // now first and Upgrade1's 50 percent second.
  EXPECT_EQ(fake->progress[1].id, "svc_upgrade_1");
  EXPECT_EQ(fake->progress[1].percent, 50.0);

  fake->AnswerProgress("svc_cookie_1", true);
  fake->AnswerProgress("svc_upgrade_1", true);
  ASSERT_EQ(fake->progress.size(), 1u);
  // Both answers removed an entry, and the second released the last waiting report, the one for
  // 1.0.
  EXPECT_EQ(fake->progress[0].percent, 100.0);
  fake->AnswerProgress("svc_upgrade_1", true);
  EXPECT_TRUE(fake->progress.empty());
  EXPECT_TRUE(logs.Contains(
      "Report achievement progress to google service with id=CompleteCookie1 to progress=100 is success"));

  // Once the line is empty a new report goes out at once.
  manager.ActivateAchievement("Upgrade1");
  ASSERT_EQ(fake->progress.size(), 1u);
  // Activating travels the same way as a progress report, with 0 percent, but is logged with its
  // own text.
  EXPECT_EQ(fake->progress[0].percent, 0.0);
  fake->AnswerProgress("svc_upgrade_1", true);
  EXPECT_TRUE(logs.Contains("Activate achievement in google service with id=Upgrade1 is success"));
}

TEST_F(GameServiceManagerTest, OnlyConfiguredAchievementsGoOutAndProgressStaysInRange) {
  auto& manager = SignedIn();
  const struct {
    const char* id;
    float percent;
    std::optional<double> sent;  // empty: nothing goes out
    const char* serviceId;
  } cases[] = {
      {"CompleteCookie30", 1.0f, std::nullopt, ""},  // a member, but not configured
      {"NoSuchAchievement", 1.0f, std::nullopt, ""},
      {"completecookie1", 1.0f, std::nullopt, ""},          // member names are exact
      {"UpgradeMoneyMax", 1.0f, 100.0, "UpgradeMoneyMax"},  // no service id: the member name
      {"CompleteCookie1", 7.0f, 100.0, "svc_cookie_1"},
      {"CompleteCookie1", -1.0f, 0.0, "svc_cookie_1"},
      {"CompleteCookie1", std::numeric_limits<float>::quiet_NaN(), 0.0, "svc_cookie_1"},
  };
  for (const auto& c : cases) {
    manager.ReportProgress(c.id, c.percent);
    ASSERT_EQ(fake->progress.size(), c.sent ? 1u : 0u) << c.id << " " << c.percent;
    if (!c.sent) continue;
    EXPECT_EQ(fake->progress[0].id, c.serviceId);
    EXPECT_EQ(fake->progress[0].percent, *c.sent) << c.id << " " << c.percent;
    // Answered so that the next case for the same achievement goes out at once instead of waiting
    // behind this one.
    fake->AnswerProgress(c.serviceId, true);
  }
}

TEST_F(GameServiceManagerTest, ProgressReportsAnsweredAtOnceStillGoOutInOrder) {
  auto& manager = GameServiceManager::Instance();
  // This backend replies inside the call itself, so a report is finished before ReportProgress
  // returns. The manager has to cope with an answer that arrives while it is still sending. The
  // fake is not used from here on, as the manager has a new backend.
  manager.SetBackend(std::make_unique<services::LocalGamesServiceBackend>(true));
  manager.Authenticate(false, nullptr);
  ASSERT_TRUE(manager.IsAuthenticated());
  manager.SetControllers(&AchievementsController::Instance(), &LeaderboardController::Instance());
  manager.ReportProgress("Upgrade1", 0.5f);
  manager.ReportProgress("Upgrade1", 0.75f);
  EXPECT_EQ(
      logs.Count("Report achievement progress to google service with id=Upgrade1 to progress=50 is success"),
      1);
  EXPECT_EQ(
      logs.Count("Report achievement progress to google service with id=Upgrade1 to progress=75 is success"),
      1);
  const auto disk = nlohmann::json::parse(
      engine::FileSystem::ReadFile(dataDir() / "games_service.json").value_or("null"), nullptr, false);
  // Both reports were logged once, and the stored value is the later one, 0.75 as 75 percent, so
  // the order was kept.
  EXPECT_EQ(disk["achievements"]["svc_upgrade_1"], 75.0);
}

TEST_F(GameServiceManagerTest, TheLeaderboardGoesByTheConfiguredIdOnceTheControllerHasStarted) {
  auto& boards = LeaderboardController::Instance();
  // Before the configuration arrives the board goes by its own name, as the local service knows it.
  EXPECT_EQ(boards.ServiceId("main"), "main");
  // Only the game's own board has a fallback name; another name gives no id, before the
  // configuration too.
  EXPECT_EQ(boards.ServiceId("weekly"), std::nullopt);
  // Several frames pass without a configuration to show that the start waits for it and not for a
  // number of frames.
  Frames(3);
  EXPECT_FALSE(logs.Contains("Leaderboard controller started!")) << "it waits for the configuration";
  boards.SetConfig(TestAchievements());
  Frames(1);
  EXPECT_TRUE(logs.Contains("Leaderboard controller started!"));
  EXPECT_EQ(boards.TryGetLeaderboard("main"), (services::Leaderboard{"svc_board", ""}));
  EXPECT_EQ(boards.ServiceId("main"), "svc_board");
}

TEST_F(GameServiceManagerTest, ScoresGoToTheServiceOnceSignedIn) {
  // Set and given frames before signing in, so that the controller has started and the board goes
  // out as svc_board instead of main.
  LeaderboardController::Instance().SetConfig(TestAchievements());
  Frames(3);
  SignedIn();
  auto& boards = LeaderboardController::Instance();

  std::optional<bool> reported;
  boards.ReportScore(LeaderboardNames::Main, 42, [&](bool ok) { reported = ok; });
  ASSERT_EQ(fake->scores.size(), 1u);
  EXPECT_EQ(fake->scores[0].board, "svc_board");
  EXPECT_EQ(fake->scores[0].score, 42);
  EXPECT_TRUE(logs.Contains("Try to report scores (42) in google service with id=svc_board"));
  // The callback waits for the service; the manager does not report success just because the score
  // was sent.
  EXPECT_FALSE(reported.has_value());
  fake->AnswerScore(true);
  EXPECT_EQ(reported, true);

  const struct {
    std::optional<std::int64_t> answer;
    std::int64_t heard;
    // A missing score is passed on as 0, like a real zero, so the error line is the only thing
    // that tells them apart.
    bool nullLogged;
  } loads[] = {{77, 77, false}, {std::nullopt, 0, true}};
  for (const auto& c : loads) {
    logs.Clear();
    std::optional<std::int64_t> heard;
    boards.LoadScore(LeaderboardNames::Main, [&](std::int64_t score) { heard = score; });
    // Each round's answer empties the queue, so there is one load at a time.
    ASSERT_EQ(fake->loads.size(), 1u);
    EXPECT_EQ(fake->loads[0].board, "svc_board");
    fake->AnswerLoad(c.answer);
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(logs.Contains(engine::LogLevel::Error, " Score is NULL"), c.nullLogged);
  }

  // A board the game does not have fails at once instead of never answering.
  std::optional<bool> unknown;
  GameServiceManager::Instance().ReportScore("weekly", 5, [&](bool ok) { unknown = ok; });
  EXPECT_EQ(unknown, false);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Games service: no leaderboard 'weekly'"));
  EXPECT_TRUE(fake->scores.empty());
}

TEST_F(GameServiceManagerTest, LeaderboardLoadsAskForAtMostAHundredRows) {
  auto& manager = SignedIn();
  // The count is held between 1 and 100: 500 is cut to 100, while 0 and -3 are raised to 1. Values
  // in between pass unchanged.
  const struct { int asked, sent; } cases[] = {{10, 10}, {100, 100}, {500, 100}, {0, 1}, {-3, 1}};
  for (const auto& c : cases) {
    logs.Clear();
    std::optional<services::LeaderboardScores> heard;
    manager.LoadLeaderboard(
        "main", c.asked, true, LeaderboardTimeScope::Week,
        [&](std::optional<services::LeaderboardScores> scores) { heard = std::move(scores); });
    // No leaderboard configuration was set in this test, so the board still goes by its own name.
    EXPECT_TRUE(logs.Contains("Try to get leaderboard scores in google service with id=main"));
    ASSERT_EQ(fake->scoreLoads.size(), 1u);
    EXPECT_EQ(fake->scoreLoads[0].count, c.sent) << c.asked;
    EXPECT_TRUE(fake->scoreLoads[0].onlyFriends);
    EXPECT_EQ(fake->scoreLoads[0].timeScope, LeaderboardTimeScope::Week);
    services::LeaderboardScores page;
    page.leaderboardId = "main";
    page.entries.push_back({.rank = 1, .name = "Tester", .nameKey = "", .score = 9, .isPlayer = true});
    fake->AnswerScores(page);
    // Asserted first, because the next line reads through the optional.
    ASSERT_TRUE(heard.has_value());
    EXPECT_EQ(heard->entries, page.entries);
  }
}

TEST_F(GameServiceManagerTest, TheServicesAchievementsListLogsAnEmptyAnswer) {
  auto& manager = SignedIn();
  const std::vector<std::vector<services::ServiceAchievement>> answers = {
      {{.id = "svc_cookie_1", .percent = 100.0, .unlocked = true}}, {}};
  for (const auto& answer : answers) {
    logs.Clear();
    std::optional<std::vector<services::ServiceAchievement>> heard;
    manager.GetListAchievements(
        [&](std::vector<services::ServiceAchievement> list) { heard = std::move(list); });
    // The connection state is written at error level on success too, so an error line alone does
    // not mean that the request failed.
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Games service: connected, authenticated: true"));
    fake->AnswerAchievements(answer);
    EXPECT_EQ(heard, answer);
    // An empty list is still delivered to the callback; the extra log line is the only difference.
    EXPECT_EQ(logs.Contains(engine::LogLevel::Error, "NULL"), answer.empty());
  }
}

TEST_F(GameServiceManagerTest, TheServiceScreensSignInFirstWhenNeeded) {
  const struct {
    bool signInOk;
    int views;
    const char* line;
  } cases[] = {{true, 1, "ShowAchievementsUI start!"}, {false, 0, "User didn't authenticate! Cancel."}};
  for (const auto& c : cases) {
    // A restart takes the user back to signed out, and the new manager then needs a fake and
    // achievements of its own.
    Restart();
    UseFake();
    auto& manager = GameServiceManager::Instance();
    logs.Clear();
    manager.ShowAchievementsUI();
    EXPECT_TRUE(logs.Contains("User didn't authenticate! Try auth.."));
    // The screen must not open while the sign-in is still undecided; the answer below opens it or
    // cancels it.
    EXPECT_EQ(fake->achievementViews, 0);
    fake->AnswerSignIn(c.signInOk);
    EXPECT_EQ(fake->achievementViews, c.views);
    EXPECT_TRUE(logs.Contains(c.line));
  }

  // Signed in, the screens open at once.
  logs.Clear();
  auto& manager = GameServiceManager::Instance();
  // The last case above ended with a refused sign-in, so this call has to sign in first and opens
  // the screen when that succeeds. The second call finds the user signed in, which is why two
  // views go with a single sign-in attempt in the log.
  manager.ShowLeaderboardUI();
  fake->AnswerSignIn(true);
  manager.ShowLeaderboardUI();
  EXPECT_EQ(fake->leaderboardViews, 2);
  EXPECT_EQ(logs.Count("ShowLeaderboardUI start!"), 2);
  EXPECT_EQ(logs.Count("User didn't authenticate! Try auth.."), 1);
}

// The profile reports each rating gain; a report that never reached the service is a failure.
TEST_F(GameServiceManagerTest, RatingGainsReachTheLeaderboardOnlyWhenSignedIn) {
  auto& data = profile::DataManager::Instance();
  data.Init("MainProfile", false, std::make_shared<profile::DefaultProfile>(), "EN");
  // Lets the profile settle for a frame, and the log is cleared after it so that only the rating
  // change is checked.
  Frames(1);
  logs.Clear();
  // The gain is kept in the profile although the report fails; it turns up again in the total
  // below.
  data.AddRating(5);
  EXPECT_TRUE(logs.Contains("Report progress is failed!"));
  EXPECT_TRUE(fake->scores.empty());

  std::optional<bool> signedIn;
  core::GameManager::Instance().SingInService([&](bool ok) { signedIn = ok; }, false);
  fake->AnswerSignIn(true);
  ASSERT_EQ(signedIn, true);
  // Signing in through GameManager also asks for the player's score on the board. An empty answer
  // leaves the rating at 5.
  fake->AnswerLoad(std::nullopt);
  data.AddRating(7);
  ASSERT_EQ(fake->scores.size(), 1u);
  EXPECT_EQ(fake->scores[0].board, "main");
  // The total is reported, not the gain: 5 from before the sign-in plus 7 makes 12.
  EXPECT_EQ(fake->scores[0].score, 12);
  fake->AnswerScore(true);
  EXPECT_TRUE(logs.Contains("Report progress is success"));
}

// The start-of-run sign-in: the leaderboard's score raises a lower rating in the profile, and
// never lowers a higher one.
TEST_F(GameServiceManagerTest, SigningInTakesTheLeaderboardsRatingWhenItIsHigher) {
  auto& data = profile::DataManager::Instance();
  data.Init("MainProfile", false, std::make_shared<profile::DefaultProfile>(), "EN");
  Frames(1);
  data.SetRating(300);

  // The rating carries over from row to row, starting at 300: 500 raises it, 200 and a missing
  // score leave it, an equal score changes nothing, and 501 raises it by one.
  const struct {
    std::optional<std::int64_t> board;
    std::int64_t rating;
  } cases[] = {{500, 500}, {200, 500}, {std::nullopt, 500}, {500, 500}, {501, 501}};
  for (const auto& c : cases) {
    std::optional<bool> result;
    core::GameManager::Instance().SingInService([&](bool ok) { result = ok; }, true);
    fake->AnswerSignIn(true);
    // The caller hears about the sign-in before the board's score has been answered, so the rating
    // may still change after this callback.
    EXPECT_EQ(result, true);
    EXPECT_TRUE(GameServiceManager::Instance().HasControllers());
    ASSERT_EQ(fake->loads.size(), 1u);
    fake->AnswerLoad(c.board);
    EXPECT_EQ(data.RatingPlayer(), c.rating);
  }

  // A failed sign-in asks the board nothing and leaves the rating.
  std::optional<bool> result;
  // Signed in from the rows above, the user is asked again and refused. The rating stays at the
  // 501 that the last row left.
  core::GameManager::Instance().SingInService([&](bool ok) { result = ok; }, true);
  fake->AnswerSignIn(false);
  EXPECT_EQ(result, false);
  EXPECT_TRUE(fake->loads.empty());
  EXPECT_EQ(data.RatingPlayer(), 501);
}

}  // namespace
}  // namespace hc::testing
