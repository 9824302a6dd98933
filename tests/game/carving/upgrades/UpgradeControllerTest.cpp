// Buying upgrades: values grow by level, money levels spend money, video levels never do, and the
// last level sells nothing.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/ads/AdsService.h"
#include "game/carving/level/LevelController.h"
#include "game/carving/upgrades/UpgradeController.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/profile/DataManager.h"
#include "tests/game/ads/FakeAdNetwork.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc;
using ads::ShowResult;
using profile::TypeUpgradeEnum;

// Runs the controller on the real profile with a fake ad network. What the controller reports is
// collected in two lists: heard for purchase results and recalculations, messages for texts meant
// for the player.
class UpgradeControllerTest : public hc::testing::EngineTest {
 protected:
  UpgradeControllerTest() {
    fake->ready.insert(hc::testing::AdFormat::RewardedVideo);
    fake->ServeEveryFrame();
    ads::AdsService::Instance().ManualInitialization();
    data().Clear();
    Frames(4);
    // Money: 100, then a video, then 250. ChanceError: two money levels.
    config._upgradeInformations = {
        {TypeUpgradeEnum::Money, 0.5f, {{100, false}, {0, true}, {250, false}}},
        {TypeUpgradeEnum::ChanceError, 2.0f, {{40, false}, {60, false}}},
    };
    controller = &engine::GameObject::Create("Upgrades").AddComponent<carving::UpgradeController>();
    // Both recalculation callbacks write into the same list as the purchase results, so a test can
    // check their order as well as their presence.
    controller->Init(config,
                     {.onRecalculateChangeErrorAction = [this] { heard.push_back("recalc error"); },
                      .onRecalculateAddMoneyAction = [this] { heard.push_back("recalc money"); },
                      .onShowMessageAction = [this](const std::string& t) { messages.push_back(t); }});
  }
  static profile::DataManager& data() { return profile::DataManager::Instance(); }
  // Makes the completion callback for a purchase and turns its flag into a word in the heard list.
  std::function<void(bool)> Result() {
    return [this](bool ok) { heard.push_back(ok ? "bought" : "refused"); };
  }

  std::unique_ptr<hc::testing::FakeAdNetwork> fake = std::make_unique<hc::testing::FakeAdNetwork>();
  carving::UpgradeConfig config;
  carving::UpgradeController* controller = nullptr;
  std::vector<std::string> heard;
  std::vector<std::string> messages;
};

TEST_F(UpgradeControllerTest, AFreshProfileHasNoBonusLevelOneAndTheFirstPrice) {
  for (TypeUpgradeEnum type : {TypeUpgradeEnum::Money, TypeUpgradeEnum::ChanceError}) {
    // The value is the add value times the stored level, so it is 0 for both upgrades at level 0,
    // while the level reported for display is already 1.
    EXPECT_FLOAT_EQ(controller->GetValue(type), 0.0f);
    EXPECT_EQ(controller->OnGetLevelUpgrade(type), 1);
    EXPECT_FALSE(controller->IsMaxLevel(type));
  }
  EXPECT_EQ(controller->GetCostUpgrade(TypeUpgradeEnum::Money), 100);
  EXPECT_EQ(controller->GetCostUpgrade(TypeUpgradeEnum::ChanceError), 40);
}

TEST_F(UpgradeControllerTest, HalfACoinTimesThreeLevelsPaysOneWholeCoinPerPiece) {
  // Raises the level in the profile directly, which costs nothing and triggers no callback. Three
  // levels of 0.5 make 1.5.
  for (int i = 0; i < 3; ++i) data().LevelUpUpgrade(TypeUpgradeEnum::Money);
  EXPECT_FLOAT_EQ(controller->GetValue(TypeUpgradeEnum::Money), 1.5f);
  auto& level = engine::GameObject::Create("Level").AddComponent<carving::LevelController>();
  // The level controller asks for the bonus through this function, so it has to be set before
  // CalculateAddMoney runs.
  level.OnGetValueUpgradeFunc = [this](TypeUpgradeEnum t) { return controller->GetValue(t); };
  level.CalculateAddMoney();
  EXPECT_EQ(level.HelperAddMoney(), 1) << "the bonus per piece is truncated toward zero";
}

TEST_F(UpgradeControllerTest, AMoneyLevelSpendsItsPriceAndTellsTheResultBeforeTheRecalculation) {
  data().SetMoney(130);
  controller->LevelUpUpgrade(TypeUpgradeEnum::Money, Result());
  // 130 - 100 = 30, which also sets up the refusal further down, where 30 has to cover a price of
  // 40.
  EXPECT_EQ(data().Money(), 30);
  EXPECT_EQ(data().GetLevelUpgrade(TypeUpgradeEnum::Money), 1);
  // The buyer hears the result first and the recalculation follows, so code in the completion
  // callback must not count on recalculated values.
  EXPECT_EQ(heard, (std::vector<std::string>{"bought", "recalc money"}));
  EXPECT_FLOAT_EQ(controller->GetValue(TypeUpgradeEnum::Money), 0.5f);

  heard.clear();
  controller->LevelUpUpgrade(TypeUpgradeEnum::ChanceError, Result());
  // A refusal triggers no recalculation; the single entry proves it.
  EXPECT_EQ(heard, (std::vector<std::string>{"refused"})) << "30 does not buy a level of 40";
  EXPECT_EQ(data().Money(), 30);
  EXPECT_EQ(data().GetLevelUpgrade(TypeUpgradeEnum::ChanceError), 0);
  ASSERT_EQ(messages.size(), 1u);
  // Compared with the localised text and not with a literal, so the test holds in whichever
  // language is active.
  EXPECT_EQ(messages[0],
            localization::ZLocalizationManager::Instance().GetLocalText("message_not_enough_money"));
}

TEST_F(UpgradeControllerTest, AVideoLevelNeverSpendsMoneyWhateverTheVideoDoes) {
  // Moves past the first level of 100, so the next one on sale is the video level.
  data().LevelUpUpgrade(TypeUpgradeEnum::Money);
  data().SetMoney(5000);
  // The configured price of a video level is 0, but callers get this marker instead, so they must
  // compare with it before treating the number as a price.
  ASSERT_EQ(controller->GetCostUpgrade(TypeUpgradeEnum::Money), carving::UpgradeController::kAdsCost);
  struct Case {
    ShowResult result;
    const char* heard;
    int level;
  };
  // The order matters: Failed and Skipped leave the level at 1, so the next row still meets the
  // video level. Finished comes last because it moves on to the level that costs 250.
  for (const Case& c : {Case{ShowResult::Failed, "refused", 1}, Case{ShowResult::Skipped, "refused", 1},
                        Case{ShowResult::Finished, "bought", 2}}) {
    heard.clear();
    controller->LevelUpUpgrade(TypeUpgradeEnum::Money, Result());
    // The request has been made but the video is still open, so no result may have been reported
    // yet.
    EXPECT_TRUE(heard.empty()) << "nothing changes until the video ends";
    fake->Close(c.result);
    Frames(2);  // the answer comes a frame after the video closes
    EXPECT_EQ(data().Money(), 5000);
    EXPECT_EQ(data().GetLevelUpgrade(TypeUpgradeEnum::Money), c.level);
    ASSERT_FALSE(heard.empty());
    // Checks just the first entry, because a finished video is followed by a recalculation; the
    // full list is compared after the loop.
    EXPECT_EQ(heard.front(), c.heard);
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"bought", "recalc money"}));
  // Regression: a failed or skipped video showed two messages, the network's and the upgrade's.
  EXPECT_TRUE(messages.empty()) << "the upgrade adds no message of its own";
  // The fake network is shared by the three rows, so this counts the whole loop: one toast for
  // Failed, one for Skipped, none for Finished.
  EXPECT_EQ(fake->toasts.size(), 2u) << "one from the network for each of the failed and the skipped video";
}

TEST_F(UpgradeControllerTest, BuyingAtTheLastLevelReadsNoPricePastTheListAndIsRefused) {
  data().SetMoney(1000);
  for (int i = 0; i < 2; ++i) data().LevelUpUpgrade(TypeUpgradeEnum::ChanceError);
  ASSERT_TRUE(controller->IsMaxLevel(TypeUpgradeEnum::ChanceError));
  // The reported level is always the stored one plus one, so at the maximum it reads 3 although
  // the list has two levels. Code that shows it has to ask IsMaxLevel first.
  EXPECT_EQ(controller->OnGetLevelUpgrade(TypeUpgradeEnum::ChanceError), 3);
  controller->LevelUpUpgrade(TypeUpgradeEnum::ChanceError, Result());
  EXPECT_EQ(heard, (std::vector<std::string>{"refused"}));
  EXPECT_EQ(data().Money(), 1000);
  EXPECT_EQ(data().GetLevelUpgrade(TypeUpgradeEnum::ChanceError), 2);
  // Past the end of the list the price is the largest int, so an ordinary comparison with the
  // player's money turns the purchase down.
  EXPECT_EQ(controller->GetCostUpgrade(TypeUpgradeEnum::ChanceError), std::numeric_limits<int>::max());
  // The 0 in the message is the number of ChanceError in the enum, and level 2 is the stored
  // level.
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Upgrade 0 has no price past level 2"));
}

TEST_F(UpgradeControllerTest, AVideoThatEndsAfterTheScenePaysTheLevelOnce) {
  data().LevelUpUpgrade(TypeUpgradeEnum::Money);
  // Passes no completion callback, so a purchase has to work without one. It also means that an
  // entry in the heard list could come only from a recalculation.
  controller->LevelUpUpgrade(TypeUpgradeEnum::Money, nullptr);
  // The controller goes away while the video is still open, as when the player leaves the scene.
  // The answer that arrives later must reach the profile without touching the destroyed component.
  engine::GameObject::Destroy(&controller->GetGameObject());
  Frames(1);
  fake->Close(ShowResult::Finished);
  Frames(2);
  // The level was 1 before the video, so 2 means that it was paid exactly once.
  EXPECT_EQ(data().GetLevelUpgrade(TypeUpgradeEnum::Money), 2) << "the watched video is still paid";
  EXPECT_TRUE(heard.empty()) << "no recalculation on a level controller that is gone";
}

}  // namespace
