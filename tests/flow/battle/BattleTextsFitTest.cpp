// Every text of the battle's screens fits its box in all six languages, with every opponent's name
// and the longest numbers a player reaches. The boxes shrink a text to fit (best fit) or wrap it
// within them; names stay on one line.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "app/screens/BattleScreenTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/modes/battle/BattleController.h"
#include "game/modes/battle/screens/ScreenFoundBot.h"
#include "game/modes/battle/screens/ScreenGameBattleMode.h"
#include "game/modes/battle/screens/ScreenNotEnoughTickets.h"
#include "game/modes/battle/screens/ScreenWinBattleMode.h"
#include "game/profile/DataManager.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc;

class BattleTextsFit : public hc::testing::EngineTest {
 protected:
  BattleTextsFit() {
    engine::LaunchOptions options;
    options.headless = true;
    app::AddEngineSystems(engine(), options);
    app::RegisterContent(engine());
  }
  // The texts under `screens` that do not fit, one line each.
  static std::vector<std::string> Misfits(const std::vector<engine::GameObject*>& screens) {
    std::vector<std::string> out;
    for (engine::GameObject* screen : screens)
      for (engine::Text* text : screen->GetComponentsInChildren<engine::Text>(true))
        if (!text->GetText().empty() && !text->Layout().fits)
          out.push_back(text->GetGameObject().Name() + ": \"" + text->GetText() + "\"");
    return out;
  }
};

TEST_F(BattleTextsFit, EveryBattleScreenTextFitsItsBoxInEveryLanguage) {
  auto& table = localization::ZLocalizationManager::Instance();
  auto& data = profile::DataManager::Instance();
  // The longest numbers: a rating of ten digits, tickets in the hundreds, the dearest price.
  data.SetRating(9'999'999'999LL);
  data.SetTickets(999);
  for (const char* language : {"EN", "RU", "CN", "JP", "DE", "PT"}) {
    SCOPED_TRACE(language);
    table.ChangeLanguage(language);
    engine::GameObject& canvas = engine::UiFactory::CreateCanvas(std::string("Canvas") + language);
    std::vector<engine::GameObject*> screens;
    for (const std::string& name : app::screens::BattleSceneScreens())
      screens.push_back(engine::Templates::Instantiate(name, &canvas.GetTransform()));
    screens.push_back(engine::Templates::Instantiate(app::screens::kScreenNotEnoughTicketsTemplate,
                                                     &canvas.GetTransform()));
    Frames(1);
    modes::battle::ScreenGameBattleMode* race = nullptr;
    modes::battle::ScreenFoundBot* search = nullptr;
    for (engine::GameObject* screen : screens) {
      if (auto* r = screen->GetComponent<modes::battle::ScreenGameBattleMode>()) race = r;
      if (auto* f = screen->GetComponent<modes::battle::ScreenFoundBot>()) search = f;
      if (auto* w = screen->GetComponent<modes::battle::ScreenWinBattleMode>())
        w->Init({.reward = 999'999'999});
      if (auto* t = screen->GetComponent<modes::battle::ScreenNotEnoughTickets>())
        t->Init({.costStartBattle = 1'000'000'000});
    }
    ASSERT_TRUE(race && search);
    Frames(2);  // the counters show their values
    EXPECT_EQ(Misfits(screens), std::vector<std::string>{});
    // Every opponent's name on the race's card and on the search's card.
    std::vector<std::string> names;
    for (int n = 0; n <= 506; ++n) {
      const std::string key = modes::battle::BattleController::BotKey(n);
      race->Init("PLAYER #0000", key);
      search->Init({.namePlayer = "PLAYER #0000", .nameBot = key});
      for (engine::Text* text : {race->_botNameText.Get(), search->_botText.Get()})
        if (!text->Layout().fits) names.push_back(key + ": " + text->GetText());
    }
    EXPECT_EQ(names, std::vector<std::string>{});
    engine::GameObject::Destroy(&canvas);
    Frames(1);
  }
}

}  // namespace
