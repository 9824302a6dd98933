// Every text of the skin, card and location screens fits its box in all six languages, with the
// longest skin name and the largest prize a card can show.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "app/screens/SceneryScreens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/carving/cards/CardItem.h"
#include "game/carving/cards/ScreenCardBonus.h"
#include "game/carving/skins/CookieSkinInfo.h"
#include "game/carving/skins/ScreenUnlockCookieSkins.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/ui/game/ScreenUnlockWallpaper.h"
#include "tests/support/EngineTest.h"

namespace hc::testing {
namespace {

// Lays out the skin, place and card screens in each language and asks every text whether it fits
// its box. Only the engine systems and the content are registered, with no game scene running, so
// the screens are made from their templates and filled by hand. Each language gets its own canvas,
// on which the skin names are combined with the card titles; the canvas is destroyed before the
// next language starts.
class SceneryTextsFit : public EngineTest {
 protected:
  SceneryTextsFit() {
    engine::LaunchOptions options;
    options.headless = true;
    app::AddEngineSystems(engine(), options);
    app::RegisterContent(engine());
  }
};

TEST_F(SceneryTextsFit, EverySceneryScreenTextFitsItsBoxInEveryLanguage) {
  auto& table = localization::ZLocalizationManager::Instance();
  for (const char* language : {"EN", "RU", "CN", "JP", "DE", "PT"}) {
    SCOPED_TRACE(language);
    // The language is switched before the screens are created, so that they are built with its
    // texts.
    table.ChangeLanguage(language);
    engine::GameObject& canvas = engine::UiFactory::CreateCanvas(std::string("Canvas") + language);
    std::vector<engine::GameObject*> screens;
    for (const char* name :
         {app::screens::kScreenUnlockCookieSkinsTemplate, app::screens::kScreenUnlockWallpaperTemplate,
          app::screens::kScreenCardBonusTemplate})
      screens.push_back(engine::Templates::Instantiate(name, &canvas.GetTransform()));
    // Gives the new screens a frame to set themselves up before their components are filled.
    Frames(1);
    // The indexes follow the order of the template names in the loop above; a change there has to
    // be repeated here.
    auto* skins = screens[0]->GetComponent<carving::ScreenUnlockCookieSkins>();
    auto* wallpaper = screens[1]->GetComponent<ui::ScreenUnlockWallpaper>();
    auto* cards = screens[2]->GetComponent<carving::ScreenCardBonus>();
    ASSERT_TRUE(skins && wallpaper && cards);
    wallpaper->Init(nullptr, nullptr, nullptr);
    // Each card of the draw and of the summary shows each kind of prize once.
    std::vector<carving::CardItem*> items;
    // The cards of the draw and those of the summary go into one list, so a single index hands out
    // prizes to both.
    for (const auto& list : {cards->_cardsList, cards->_cardsEndList})
      for (const auto& handle : list) items.push_back(handle.Get());
    for (const char* skinName : {"skin_name_strawberry", "skin_name_gingerbread", "skin_name_sprinkles"}) {
      SCOPED_TRACE(skinName);
      carving::CookieSkinInfo skin;
      skin._keyName = skinName;
      // From 75 to 100 is the step that completes a skin, so the screen is filled as it is when
      // the skin can be unlocked.
      skins->Init(
          {.unlockSkinCookie = &skin, .percentUnlockObjectOld = 75.0f, .percentUnlockObject = 100.0f});
      for (size_t i = 0; i < items.size(); ++i) {
        // The remainder picks the prize: card 0 gets money, card 1 a skin, card 2 a tool, and card
        // 3 money again.
        if (i % 3 == 0) items[i]->SetReward(999'990);
        if (i % 3 == 1) items[i]->SetReward("skins/honey_icon", carving::TypeCardBonusEnum::CookieSkin);
        if (i % 3 == 2) items[i]->SetReward("tools/icons/tool3", carving::TypeCardBonusEnum::Tool);
      }
      for (const char* title : {"card_bonus_title", "cards_title_second", "cards_title_end"}) {
        SCOPED_TRACE(title);
        // The title is set directly, without playing through the draw, and in bold, because bold
        // letters usually take more width.
        cards->_titleText->SetText("<b>" + table.GetLocalText(title) + "</b>");
        for (engine::GameObject* screen : screens)
          for (engine::Text* text : screen->GetComponentsInChildren<engine::Text>(true)) {
            if (text->GetText().empty()) continue;
            // An expectation rather than an assertion, so one run lists every text that is too
            // long; the traces add its language, skin name and title.
            EXPECT_TRUE(text->Layout().fits)
                << text->GetGameObject().Name() << ": \"" << text->GetText() << "\"";
          }
      }
    }
    engine::GameObject::Destroy(&canvas);
    // A frame passes after the destroy, so the old canvas is gone before the next language builds
    // its own.
    Frames(1);
  }
}

}  // namespace
}  // namespace hc::testing
