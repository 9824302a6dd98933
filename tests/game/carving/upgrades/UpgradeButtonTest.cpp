// The menu widget of one upgrade, wired to a real controller as the menus wire it.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/AdsService.h"
#include "game/carving/upgrades/UpgradeController.h"
#include "game/profile/DataManager.h"
#include "game/ui/menu/UpgradeButton.h"
#include "tests/game/ads/FakeAdNetwork.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc;
using profile::AchievementNames;
using profile::TypeUpgradeEnum;

// Builds a menu widget by hand, joined to a real UpgradeController, the real profile and a fake ad
// network. Tests call Init on the button to choose the upgrade it shows, press its buttons, and
// then read the labels, the sprites and the profile.
class UpgradeButtonTest : public hc::testing::EngineTest {
 protected:
  UpgradeButtonTest() {
    fake->ready.insert(hc::testing::AdFormat::RewardedVideo);
    fake->ServeEveryFrame();
    ads::AdsService::Instance().ManualInitialization();
    data().Clear();
    Frames(4);
    carving::UpgradeConfig config;
    // Each level is a price and a video flag. Money costs 100 and then a video, so it is full at
    // stored level 2; ChanceError has a single level of 40 and is full after one purchase.
    config._upgradeInformations = {{TypeUpgradeEnum::Money, 0.5f, {{100, false}, {0, true}}},
                                   {TypeUpgradeEnum::ChanceError, 1.0f, {{40, false}}}};
    controller = &engine::GameObject::Create("Upgrades").AddComponent<carving::UpgradeController>();
    controller->Init(config, {});
    // The tests compare sprites by address, so these two names have to resolve to two different
    // objects.
    canBuy = engine::SpriteLibrary::Get("button");
    blocked = engine::SpriteLibrary::Get("panel_dark");

    engine::GameObject& canvas = engine::UiFactory::CreateCanvas("Menu");
    button = &canvas.AddComponent<ui::UpgradeButton>();
    engine::Transform& root = canvas.GetTransform();
    // Created with the blocked sprite, so seeing canBuy later proves that the widget changed the
    // image itself.
    buy = &engine::UiFactory::CreateButton("Buy", root, blocked, "");
    buyAds = &engine::UiFactory::CreateButton("BuyAds", root, blocked, "");
    button->_buyButton.Reset(buy);
    button->_buyAdsButton.Reset(buyAds);
    button->_moneyTransform.Reset(&engine::UiFactory::CreateObject("Money", root));
    button->_adsTransform.Reset(&engine::UiFactory::CreateObject("Ads", root));
    button->_costText.Reset(&engine::UiFactory::CreateText("Cost", root, "", 30));
    button->_currentLevel.Reset(&engine::UiFactory::CreateText("Level", root, "", 30));
    button->_isMaxLevel.Reset(&engine::UiFactory::CreateText("Max", root, "", 30));
    button->_canBuySprite = canBuy;
    button->_blockSprite = blocked;
    // Stands in for the wiring of the menus: the widget reaches the controller and the profile
    // through these functions alone. They capture the fixture, which therefore has to outlive the
    // presses.
    button->InitUpgradeActions(
        {.onUpgradeAction = [this](TypeUpgradeEnum t,
                                   std::function<void(bool)> done) { controller->LevelUpUpgrade(t, done); },
         .onCheckForSpendMoneyFunc = [](std::int64_t m) { return data().CheckForSpend(m); },
         .onGetLevelUpgradeFunc = [this](TypeUpgradeEnum t) { return controller->OnGetLevelUpgrade(t); },
         .onCheckIsMaxLevelUpgradeFunc = [this](TypeUpgradeEnum t) { return controller->IsMaxLevel(t); },
         .onGetCostUpgradeFunc = [this](TypeUpgradeEnum t) { return controller->GetCostUpgrade(t); },
         .onIncrementStatisticAction =
             [this](AchievementNames stat, int by) {
               // Writes one entry per unit, so an increment of 2 would show up as two entries and
               // the length of the list is the total count.
               for (int i = 0; i < by; ++i) statistics.push_back(stat);
             }});
    // Registered before Init has chosen an upgrade. Two tests add money between the two steps, so
    // the widget must cope with a money change while it has no upgrade yet.
    data().AddMoneyListener(button);
  }
  static profile::DataManager& data() { return profile::DataManager::Instance(); }
  // Reads the object's own active flag, which is what the widget switches, without looking at its
  // parents.
  bool Shown(const engine::Handle<engine::GameObject>& o) const { return o.Get()->ActiveSelf(); }
  bool Shown(const engine::Handle<engine::Text>& t) const { return t.Get()->GetGameObject().ActiveSelf(); }
  // Returns a bare pointer for identity checks; the sprites are kept alive by shared pointers
  // elsewhere.
  engine::Sprite* BuyImage() const {
    return buy->GetGameObject().GetComponent<engine::Image>()->GetSprite().get();
  }

  // The initialiser runs before the constructor body, so the fake network exists when the ads
  // service is started there.
  std::unique_ptr<hc::testing::FakeAdNetwork> fake = std::make_unique<hc::testing::FakeAdNetwork>();
  // This pointer and the three below do not own anything; the components belong to their game
  // objects.
  carving::UpgradeController* controller = nullptr;
  ui::UpgradeButton* button = nullptr;
  engine::Button* buy = nullptr;
  engine::Button* buyAds = nullptr;
  std::shared_ptr<engine::Sprite> canBuy, blocked;
  std::vector<AchievementNames> statistics;
};

TEST_F(UpgradeButtonTest, AFreshProfileShowsLevelOneAndTheFirstPrice) {
  button->Init(TypeUpgradeEnum::Money);
  // Looks just for the digit, so the wording around it may change. The profile stores level 0 at
  // this point and the label shows one more.
  EXPECT_NE(button->_currentLevel.Get()->GetText().find('1'), std::string::npos);
  EXPECT_EQ(button->_costText.Get()->GetText(), "100");
  EXPECT_TRUE(Shown(button->_moneyTransform));
  EXPECT_FALSE(Shown(button->_adsTransform));
  EXPECT_FALSE(Shown(button->_isMaxLevel));
  EXPECT_EQ(BuyImage(), blocked.get()) << "nothing to spend on a fresh profile";
}

TEST_F(UpgradeButtonTest, AChangeOfMoneySwitchesTheBuyImageWithoutAClick) {
  button->Init(TypeUpgradeEnum::Money);
  // 150 covers the price of 100, so the image switches; spending 100 leaves 50 and switches it
  // back. Both calls go to the profile, so the listener is the only way the button can learn of
  // them.
  data().AddMoney(150);
  EXPECT_EQ(BuyImage(), canBuy.get());
  ASSERT_TRUE(data().SpendMoney(100));
  EXPECT_EQ(BuyImage(), blocked.get());
}

TEST_F(UpgradeButtonTest, AVideoLevelShowsTheVideoGroupAndItsPurchaseSpendsNothing) {
  data().AddMoney(500);
  button->Init(TypeUpgradeEnum::Money);
  // Press reports whether the click was taken. This one buys the money level, 500 - 100 = 400, and
  // the widget must then show the video level that follows.
  ASSERT_TRUE(buy->Press());
  EXPECT_EQ(data().Money(), 400);
  EXPECT_TRUE(Shown(button->_adsTransform));
  EXPECT_FALSE(Shown(button->_moneyTransform));
  ASSERT_TRUE(buyAds->Press());
  // The level is granted after the video has closed, and the answer needs frames to arrive, so the
  // checks come after two of them.
  fake->Close(ads::ShowResult::Finished);
  Frames(2);
  EXPECT_EQ(data().Money(), 400);
  // One level was bought with money and one with the video.
  EXPECT_EQ(data().GetLevelUpgrade(TypeUpgradeEnum::Money), 2);
}

TEST_F(UpgradeButtonTest, TheLastLevelShowsOnlyTheMaximumLabelAndCountsItsAchievementOnce) {
  data().AddMoney(500);
  button->Init(TypeUpgradeEnum::ChanceError);
  // ChanceError has one level, so this first purchase is also the last. It counts the ordinary
  // upgrade statistic first and then the one for reaching the maximum.
  ASSERT_TRUE(buy->Press());
  EXPECT_EQ(statistics,
            (std::vector<AchievementNames>{AchievementNames::Upgrade1, AchievementNames::UpgradeChangeMax}));
  EXPECT_TRUE(Shown(button->_isMaxLevel));
  EXPECT_FALSE(Shown(button->_currentLevel));
  EXPECT_FALSE(Shown(button->_moneyTransform));
  EXPECT_FALSE(Shown(button->_adsTransform));
  EXPECT_FALSE(buy->Press()) << "the buy button no longer takes presses";
  // Calls the listener by hand, without changing the stored money. A notification that refreshes
  // the buy image must not bring the button back to life once the maximum is reached.
  button->OnMoneyChange(600, 500);
  EXPECT_FALSE(buy->Press());
  // Still two entries: neither the refused presses nor the notification counted the achievement
  // again.
  EXPECT_EQ(statistics.size(), 2u);
  // 500 - 40, so the price was taken once.
  EXPECT_EQ(data().Money(), 460);
}

}  // namespace
