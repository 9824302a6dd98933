// The battle's roster and ticket rules on their own: the opponent drawn from the configured
// numbers and read back by the battle scene, the player's name, a ticket per battle, and the
// rating reported to the games service.
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/modes/battle/BattleController.h"
#include "game/profile/DataManager.h"
#include "game/services/AchievementsController.h"
#include "game/services/GameServiceManager.h"
#include "game/services/LeaderboardController.h"
#include "tests/game/services/FakeGamesServiceBackend.h"
#include "tests/support/EngineTest.h"

namespace hc::modes::battle {
namespace {

class BattleControllerTest : public hc::testing::EngineTest {
 protected:
  BattleControllerTest() {
    auto owned = std::make_unique<hc::testing::FakeGamesServiceBackend>();
    service = owned.get();
    services::GameServiceManager::Instance().SetBackend(std::move(owned));
    Data().Clear();
    controller = &engine::GameObject::Create("Battle").AddComponent<BattleController>();
    config._idBotName = {40, 49};
    config._waitTime = {2.0f, 3.0f};
    config._costTicket = 750;
  }
  static profile::DataManager& Data() { return profile::DataManager::Instance(); }
  void SignIn(const std::string& name) {
    service->playerName = name;
    auto& manager = services::GameServiceManager::Instance();
    manager.Authenticate(true, nullptr);
    service->AnswerSignIn(true);
    manager.SetControllers(&services::AchievementsController::Instance(),
                           &services::LeaderboardController::Instance());
  }
  static int NumberOf(const std::string& key) {
    EXPECT_EQ(key.rfind("nick_", 0), 0u) << key;
    return std::stoi(key.substr(5));
  }

  hc::testing::FakeGamesServiceBackend* service = nullptr;  // owned by the manager
  BattleController* controller = nullptr;
  BattleConfig config;
};

TEST_F(BattleControllerTest, OpponentsAreDrawnFromTheWholeConfiguredRangeAndSaved) {
  std::set<int> seen;
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    engine::Random::Seed(seed);
    controller->Init(config, true);
    const int number = NumberOf(controller->BotName());
    ASSERT_GE(number, 40);
    ASSERT_LE(number, 49);
    EXPECT_EQ(Data().PlayerData().BattleModeData.IdBot, number) << "the announced opponent is saved";
    seen.insert(number);
  }
  EXPECT_EQ(seen.size(), 10u) << "every number of the range comes up, both ends included";
  // A range of one name has only that name.
  config._idBotName = {7, 7};
  controller->Init(config, true);
  EXPECT_EQ(controller->BotName(), "nick_7");
}

TEST_F(BattleControllerTest, TheBattleSceneMeetsTheOpponentTheMainSceneAnnounced) {
  engine::Random::Seed(5);
  controller->Init(config, true);
  const std::string announced = controller->BotName();
  auto& battleScene = engine::GameObject::Create("BattleScene").AddComponent<BattleController>();
  engine::Random::Seed(99);  // whatever the battle scene draws, it does not draw the opponent
  battleScene.Init(config, false);
  EXPECT_EQ(battleScene.BotName(), announced);
  // A new battle from the result screens draws again.
  battleScene.GenerateNewBotName();
  EXPECT_EQ(NumberOf(battleScene.BotName()), Data().PlayerData().BattleModeData.IdBot);
}

TEST_F(BattleControllerTest, AStartTakesOneTicketAndNothingWithoutOne) {
  const struct {
    int owned;
    bool starts;
    int left;
  } cases[] = {{0, false, 0}, {1, true, 0}, {3, true, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.owned);
    Data().SetTickets(c.owned);
    EXPECT_EQ(controller->StartBattle(), c.starts);
    EXPECT_EQ(Data().Tickets(), c.left);
  }
}

TEST_F(BattleControllerTest, ThePlayersNameComesFromTheServiceElseStaysElseIsMadeUp) {
  // Nothing stored, no service name: "PLAYER #" and four digits, stored.
  Data().SetNickName("");
  engine::Random::Seed(3);
  const std::string made = controller->UpdateNickName();
  ASSERT_EQ(made.size(), std::string("PLAYER #0000").size()) << made;
  EXPECT_EQ(made.rfind("PLAYER #", 0), 0u);
  for (char digit : made.substr(8)) EXPECT_TRUE(digit >= '0' && digit <= '9') << made;
  EXPECT_EQ(Data().GetNickName(), made);
  // A stored name stays at the next update.
  EXPECT_EQ(controller->UpdateNickName(), made);
  // The signed-in service's name replaces it at every update.
  SignIn("Honey Badger");
  EXPECT_EQ(controller->UpdateNickName(), "Honey Badger");
  EXPECT_EQ(Data().GetNickName(), "Honey Badger");
  // A service without a name leaves the stored one.
  service->playerName = "";
  EXPECT_EQ(controller->UpdateNickName(), "Honey Badger");
}

TEST_F(BattleControllerTest, TheRatingOfAWinIsReportedToTheMainLeaderboard) {
  SignIn("Tester");
  service->scores.clear();
  Data().AddRating(25);
  Data().AddRating(10);
  ASSERT_EQ(service->scores.size(), 2u);
  EXPECT_EQ(service->scores[0].score, 25);
  EXPECT_EQ(service->scores[1].score, 35) << "the board gets the total";
  EXPECT_EQ(Data().RatingPlayer(), 35);
}

TEST_F(BattleControllerTest, TheWaitAndThePriceComeFromTheConfiguration) {
  EXPECT_EQ(controller->WaitFakeTime(), 0.0f) << "nothing before Init";
  controller->Init(config, true);
  EXPECT_EQ(controller->CostTicket(), 750);
  for (int i = 0; i < 50; ++i) {
    const float wait = controller->WaitFakeTime();
    ASSERT_GE(wait, 2.0f);
    ASSERT_LE(wait, 3.0f);
  }
}

}  // namespace
}  // namespace hc::modes::battle
