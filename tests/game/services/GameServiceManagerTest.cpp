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
#include "tests/game/services/FakeGamesServiceBackend.h"
#include "tests/support/EngineTest.h"

namespace hc::testing {
namespace {

using services::GameServiceManager;
using services::LeaderboardController;
using services::LeaderboardNames;

class GameServiceManagerTest : public EngineTest {
 protected:
  GameServiceManagerTest() {
    auto owned = std::make_unique<FakeGamesServiceBackend>();
    fake = owned.get();
    GameServiceManager::Instance().SetBackend(std::move(owned));
  }
  GameServiceManager& SignedIn() {
    auto& manager = GameServiceManager::Instance();
    manager.Authenticate(false, nullptr);
    fake->AnswerSignIn(true);
    logs.Clear();
    return manager;
  }

  FakeGamesServiceBackend* fake = nullptr;  // owned by the manager
};

TEST_F(GameServiceManagerTest, AFailedSignInLeavesEveryReportAtHome) {
  auto& manager = GameServiceManager::Instance();
  std::vector<bool> heard;
  manager.Authenticate(true, [&](bool ok) { heard.push_back(ok); });
  ASSERT_EQ(fake->signIns.size(), 1u);
  EXPECT_TRUE(fake->signIns.front().silent);
  EXPECT_TRUE(heard.empty()) << "the answer is the service's to give";
  fake->AnswerSignIn(false);
  EXPECT_EQ(heard, std::vector<bool>{false});
  EXPECT_TRUE(logs.Contains("Games service sign-in failed"));
  EXPECT_FALSE(manager.IsAuthenticated());
  EXPECT_EQ(manager.GetNickName(), "");

  logs.Clear();
  manager.ReportProgress("CompleteCookie1", 1.0f);
  manager.ActivateAchievement("Upgrade1");
  std::optional<bool> reported;
  manager.ReportScore("main", 50, [&](bool ok) { reported = ok; });
  std::optional<std::int64_t> loaded;
  manager.GetScore("main", [&](std::int64_t score) { loaded = score; });
  EXPECT_EQ(reported, false);
  EXPECT_EQ(loaded, 0);
  EXPECT_EQ(logs.Count("Game service didn't authenticate!"), 2);
  EXPECT_TRUE(fake->progress.empty());
  EXPECT_TRUE(fake->scores.empty());
  EXPECT_TRUE(fake->loads.empty());
}

TEST_F(GameServiceManagerTest, ASignInAskedForDuringAnotherHearsItsOutcome) {
  auto& manager = GameServiceManager::Instance();
  std::vector<std::string> heard;
  manager.Authenticate(false, [&](bool ok) { heard.push_back(ok ? "first ok" : "first failed"); });
  manager.Authenticate(false, [&](bool ok) { heard.push_back(ok ? "second ok" : "second failed"); });
  ASSERT_EQ(fake->signIns.size(), 1u);
  fake->AnswerSignIn(true);
  EXPECT_EQ(heard, (std::vector<std::string>{"first ok", "second ok"}));
  EXPECT_TRUE(manager.IsAuthenticated());
  EXPECT_EQ(manager.GetNickName(), "Tester");
  EXPECT_TRUE(logs.Contains("Games service signed in. Player: Tester"));
  // A later sign-in is a new one.
  manager.Authenticate(false, nullptr);
  EXPECT_EQ(fake->signIns.size(), 1u);
}

TEST_F(GameServiceManagerTest, OneProgressReportPerAchievementIsInFlight) {
  auto& manager = SignedIn();
  manager.ReportProgress("A", 0.25f);
  manager.ReportProgress("A", 0.5f);
  manager.ReportProgress("B", 1.0f);
  manager.ReportProgress("A", 1.0f);
  ASSERT_EQ(fake->progress.size(), 2u) << "A's later reports wait; B has its own turn";
  EXPECT_EQ(fake->progress[0].id, "A");
  EXPECT_EQ(fake->progress[0].percent, 25.0);
  EXPECT_EQ(fake->progress[1].id, "B");
  EXPECT_EQ(fake->progress[1].percent, 100.0);

  // A failed report still lets the next one go.
  fake->AnswerProgress("A", false);
  EXPECT_TRUE(logs.Contains("Report achievement progress with id=A to progress=25 is failed"));
  ASSERT_EQ(fake->progress.size(), 2u);
  EXPECT_EQ(fake->progress[1].id, "A");
  EXPECT_EQ(fake->progress[1].percent, 50.0);

  fake->AnswerProgress("B", true);
  fake->AnswerProgress("A", true);
  ASSERT_EQ(fake->progress.size(), 1u);
  EXPECT_EQ(fake->progress[0].percent, 100.0);
  fake->AnswerProgress("A", true);
  EXPECT_TRUE(fake->progress.empty());
  EXPECT_TRUE(logs.Contains("Report achievement progress with id=B to progress=100 is success"));

  // Once the line is empty a new report goes out at once.
  manager.ActivateAchievement("A");
  ASSERT_EQ(fake->progress.size(), 1u);
  EXPECT_EQ(fake->progress[0].percent, 0.0);
  fake->AnswerProgress("A", true);
  EXPECT_TRUE(logs.Contains("Activate achievement with id=A is success"));
}

TEST_F(GameServiceManagerTest, ProgressReportsAnsweredAtOnceStillGoOutInOrder) {
  auto owned = std::make_unique<services::LocalGamesServiceBackend>(true);
  auto& manager = GameServiceManager::Instance();
  manager.SetBackend(std::move(owned));
  manager.Authenticate(false, nullptr);
  ASSERT_TRUE(manager.IsAuthenticated());
  manager.ReportProgress("A", 0.5f);
  manager.ReportProgress("A", 0.75f);
  EXPECT_EQ(logs.Count("Report achievement progress with id=A to progress=50 is success"), 1);
  EXPECT_EQ(logs.Count("Report achievement progress with id=A to progress=75 is success"), 1);
  const auto disk = nlohmann::json::parse(
      engine::FileSystem::ReadFile(dataDir() / "games_service.json").value_or("null"), nullptr, false);
  EXPECT_EQ(disk["achievements"]["A"], 75.0);
}

TEST_F(GameServiceManagerTest, ScoresGoToTheServiceOnceSignedIn) {
  SignedIn();
  auto& boards = LeaderboardController::Instance();
  EXPECT_EQ(boards.TryGetLeaderboard(LeaderboardNames::Main), "main");

  std::optional<bool> reported;
  boards.ReportScore(LeaderboardNames::Main, 42, [&](bool ok) { reported = ok; });
  ASSERT_EQ(fake->scores.size(), 1u);
  EXPECT_EQ(fake->scores[0].board, "main");
  EXPECT_EQ(fake->scores[0].score, 42);
  EXPECT_FALSE(reported.has_value());
  fake->AnswerScore(true);
  EXPECT_EQ(reported, true);

  const struct {
    std::optional<std::int64_t> answer;
    std::int64_t heard;
    bool nullLogged;
  } loads[] = {{77, 77, false}, {std::nullopt, 0, true}};
  for (const auto& c : loads) {
    logs.Clear();
    std::optional<std::int64_t> heard;
    boards.LoadScore(LeaderboardNames::Main, [&](std::int64_t score) { heard = score; });
    ASSERT_EQ(fake->loads.size(), 1u);
    EXPECT_EQ(fake->loads[0].board, "main");
    fake->AnswerLoad(c.answer);
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(logs.Contains(engine::LogLevel::Error, " Score is NULL"), c.nullLogged);
  }
}

TEST_F(GameServiceManagerTest, TheServiceScreensSignInFirstWhenNeeded) {
  const struct {
    bool signInOk;
    int views;
    const char* line;
  } cases[] = {{true, 1, "ShowAchievementsUI start!"}, {false, 0, "User didn't authenticate! Cancel."}};
  for (const auto& c : cases) {
    Restart();
    auto owned = std::make_unique<FakeGamesServiceBackend>();
    fake = owned.get();
    auto& manager = GameServiceManager::Instance();
    manager.SetBackend(std::move(owned));
    logs.Clear();
    manager.ShowAchievementsUI();
    EXPECT_TRUE(logs.Contains("User didn't authenticate! Try auth.."));
    EXPECT_EQ(fake->achievementViews, 0);
    fake->AnswerSignIn(c.signInOk);
    EXPECT_EQ(fake->achievementViews, c.views);
    EXPECT_TRUE(logs.Contains(c.line));
  }

  // Signed in, the screens open at once.
  logs.Clear();
  auto& manager = GameServiceManager::Instance();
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
  Frames(1);
  logs.Clear();
  data.AddRating(5);
  EXPECT_TRUE(logs.Contains("Report progress is failed!"));
  EXPECT_TRUE(fake->scores.empty());

  GameServiceManager::Instance().Authenticate(false, nullptr);
  fake->AnswerSignIn(true);
  data.AddRating(7);
  ASSERT_EQ(fake->scores.size(), 1u);
  EXPECT_EQ(fake->scores[0].board, "main");
  EXPECT_EQ(fake->scores[0].score, 12);
  fake->AnswerScore(true);
  EXPECT_TRUE(logs.Contains("Report progress is success"));
}

// The start-of-run sign-in: the leaderboard's score raises a lower rating in the profile.
TEST_F(GameServiceManagerTest, SigningInTakesTheLeaderboardsRatingWhenItIsHigher) {
  auto& data = profile::DataManager::Instance();
  data.Init("MainProfile", false, std::make_shared<profile::DefaultProfile>(), "EN");
  Frames(1);
  data.SetRating(300);

  const struct {
    std::optional<std::int64_t> board;
    std::int64_t rating;
  } cases[] = {{500, 500}, {200, 500}, {std::nullopt, 500}};
  for (const auto& c : cases) {
    std::optional<bool> result;
    core::GameManager::Instance().SingInService([&](bool ok) { result = ok; }, true);
    fake->AnswerSignIn(true);
    EXPECT_EQ(result, true);
    EXPECT_TRUE(GameServiceManager::Instance().HasControllers());
    fake->AnswerLoad(c.board);
    EXPECT_EQ(data.RatingPlayer(), c.rating);
  }
}

}  // namespace
}  // namespace hc::testing
