// Every text of the menu's screens fits its box in all six languages, with the longest values a
// player reaches: shrunk to fit (best fit) or wrapped within the box, never spilling out.
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "app/screens/GameScreenTemplates.h"
#include "app/screens/MenuScreenTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/services/daily/DailyRewardsController.h"
#include "game/ui/daily/ScreenDailyRewards.h"
#include "game/ui/menu/ScreenMenu.h"
#include "game/ui/menu/ScreenSetting.h"
#include "game/ui/menu/UpgradeButton.h"
#include "game/ui/shop/ScreenShopTools.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc;

class MenuTextsFit : public hc::testing::EngineTest {
 protected:
  MenuTextsFit() {
    engine::LaunchOptions options;
    options.headless = true;
    app::AddEngineSystems(engine(), options);
    app::RegisterContent(engine());
  }
};

TEST_F(MenuTextsFit, EveryMenuScreenTextFitsItsBoxInEveryLanguage) {
  auto& table = localization::ZLocalizationManager::Instance();
  for (const char* language : {"EN", "RU", "CN", "JP", "DE", "PT"}) {
    SCOPED_TRACE(language);
    table.ChangeLanguage(language);
    engine::GameObject& canvas = engine::UiFactory::CreateCanvas(std::string("Canvas") + language);
    std::vector<engine::GameObject*> screens;
    for (const char* name :
         {app::screens::kScreenMenuTemplate, app::screens::kScreenSettingTemplate,
          app::screens::kScreenDailyRewardsTemplate, app::screens::kScreenShopToolsTemplate})
      screens.push_back(engine::Templates::Instantiate(name, &canvas.GetTransform()));
    Frames(1);
    // The longest a player sees: level 9999, a name of sixteen wide letters, big counters.
    auto* menu = screens[0]->GetComponent<ui::ScreenMenu>();
    ASSERT_NE(menu, nullptr);
    menu->Init(9999, false, false, "ＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷ", nullptr);
    menu->OnTimerUpdate(std::chrono::hours(24 * 9 + 23) + std::chrono::minutes(59));
    for (ui::UpgradeButton* upgrade :
         {menu->_changeErrorUpgradeButton.Get(), menu->_moneyUpgradeButton.Get()}) {
      upgrade->InitUpgradeActions({.onGetLevelUpgradeFunc = [](profile::TypeUpgradeEnum) { return 99; },
                                   .onGetCostUpgradeFunc = [](profile::TypeUpgradeEnum) { return 999999; }});
      upgrade->Init(upgrade->CurrentTypeUpgrade());
    }
    menu->_ratingViewer._ratingText->SetText("9999999");
    menu->_ticketsViewer._ratingText->SetText("99999");
    menu->CheckSingIn();
    auto& daily = engine::GameObject::Create(std::string("Daily") + language)
                      .AddComponent<services::DailyRewardsController>();
    daily.config.rewards.assign(
        7, {"daily_reward_tickets", services::DailyRewardsConfig::DailyRewardType::Money, 999999, "coin"});
    daily.config.rewards[2].value = 0;  // shows its name
    screens[2]->GetComponent<ui::ScreenDailyRewards>()->Construct(daily);
    auto* shop = screens[3]->GetComponent<ui::ScreenShopTools>();
    shop->_costText->SetText("999M");
    shop->_costSpecialText->SetText("999M");
    shop->_dropChanceText->SetText(fmt::format(fmt::runtime(table.GetLocalText("shop_tools_left")), 99));
    shop->_costAdsText->SetText("5/5");
    for (engine::GameObject* screen : screens)
      for (engine::Text* text : screen->GetComponentsInChildren<engine::Text>(true)) {
        if (text->GetText().empty()) continue;
        EXPECT_TRUE(text->Layout().fits) << text->GetGameObject().Name() << ": \"" << text->GetText() << "\"";
      }
    engine::GameObject::Destroy(&canvas);
    Frames(1);
  }
}

// Regression: the level label fitted its own box but that box was as wide as its ribbon, so a long
// word ("Уровень 9999") ran over the ribbon's rounded ends; the games-service caption was shrunk
// to an unreadable size in a box narrower than its text.
TEST_F(MenuTextsFit, TheMenuLabelsStayOnTheirBackgroundsAndClearOfEachOther) {
  auto& table = localization::ZLocalizationManager::Instance();
  for (const char* language : {"EN", "RU", "CN", "JP", "DE", "PT"}) {
    SCOPED_TRACE(language);
    table.ChangeLanguage(language);
    engine::GameObject& canvas = engine::UiFactory::CreateCanvas(std::string("Canvas") + language);
    engine::GameObject* screen =
        engine::Templates::Instantiate(app::screens::kScreenMenuTemplate, &canvas.GetTransform());
    Frames(1);
    auto* menu = screen->GetComponent<ui::ScreenMenu>();
    ASSERT_NE(menu, nullptr);
    menu->Init(9999, false, false, "ＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷ", nullptr);
    menu->CheckSingIn();
    const auto rect = [&](const std::string& name) {
      for (engine::RectTransform* r : screen->GetComponentsInChildren<engine::RectTransform>(true))
        if (r->GetGameObject().Name() == name) return r->ScreenRect();
      ADD_FAILURE() << name << " missing";
      return engine::UiRect{};
    };
    const auto overlap = [](const engine::UiRect& a, const engine::UiRect& b) {
      return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    // The level's box stays on the ribbon's straight part and a little of its curve.
    const engine::UiRect ribbon = rect("LevelRibbon");
    const engine::UiRect level = rect("Level");
    EXPECT_GE(level.min.x, ribbon.min.x + ribbon.Height() / 4.0f - 0.5f);
    EXPECT_LE(level.max.x, ribbon.max.x - ribbon.Height() / 4.0f + 0.5f);
    // The caption reads at no less than three quarters of its size, on its tag, clear of its
    // neighbours.
    engine::Text& caption = *menu->_titleButtonConnect;
    EXPECT_GE(caption.ShownFontSize(), caption.FontSize() * 3 / 4) << caption.GetText();
    const engine::UiRect tag = rect("SignInCaptionBack");
    for (const char* neighbour : {"NickName", "SignInButton", "BattleDoor", "LevelRibbon"})
      EXPECT_FALSE(overlap(tag, rect(neighbour))) << neighbour;
    engine::GameObject::Destroy(&canvas);
    Frames(1);
  }
}

}  // namespace
