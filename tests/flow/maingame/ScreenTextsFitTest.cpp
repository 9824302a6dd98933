// Every text of the level screens fits its box in all six languages, with the longest numbers a
// player reaches. The boxes shrink a text to fit (best fit) or wrap it within them.
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "app/screens/GameScreenTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/ui/game/ScreenFail.h"
#include "game/ui/game/ScreenGame.h"
#include "game/ui/game/ScreenWin.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc;

class ScreenTextsFit : public hc::testing::EngineTest {
 protected:
  ScreenTextsFit() {
    engine::LaunchOptions options;
    options.headless = true;
    app::AddEngineSystems(engine(), options);
    app::RegisterContent(engine());
  }
};

// Regression: the tutorial hint was cut to two lines in English, German and Portuguese.
TEST_F(ScreenTextsFit, EveryLevelScreenTextFitsItsBoxInEveryLanguage) {
  auto& table = localization::ZLocalizationManager::Instance();
  for (const char* language : {"EN", "RU", "CN", "JP", "DE", "PT"}) {
    SCOPED_TRACE(language);
    table.ChangeLanguage(language);
    engine::GameObject& canvas = engine::UiFactory::CreateCanvas(std::string("Canvas") + language);
    std::vector<engine::GameObject*> screens;
    for (const char* name : {app::screens::kScreenTopTemplate, app::screens::kScreenGameTemplate,
                             app::screens::kScreenWinTemplate, app::screens::kScreenFailTemplate})
      screens.push_back(engine::Templates::Instantiate(name, &canvas.GetTransform()));
    Frames(1);
    auto* game = screens[1]->GetComponent<ui::ScreenGame>();
    auto* win = screens[2]->GetComponent<ui::ScreenWin>();
    auto* fail = screens[3]->GetComponent<ui::ScreenFail>();
    ASSERT_TRUE(game && win && fail);
    game->Init(9999);
    win->Init({.titleText = fmt::format(fmt::runtime(table.GetLocalText("maingame_win_title")), 9999),
               .reward = 999'999'999});
    fail->Init(9999, {});
    for (const char* hint : {"tutorial_hint", "tutorial_fail"}) {
      SCOPED_TRACE(hint);
      game->SetTutorTwoText(hint);
      for (engine::GameObject* screen : screens)
        for (engine::Text* text : screen->GetComponentsInChildren<engine::Text>(true)) {
          if (text->GetText().empty()) continue;
          EXPECT_TRUE(text->Layout().fits)
              << text->GetGameObject().Name() << ": \"" << text->GetText() << "\"";
        }
    }
    engine::GameObject::Destroy(&canvas);
    Frames(1);
  }
}

}  // namespace
