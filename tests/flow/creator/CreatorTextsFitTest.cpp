// Every text of the creator's screens fits its box in all six languages, with the dearest price
// and the largest reward a carve pays.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "app/screens/CreatorScreenTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/modes/creator/screens/CookiePartButton.h"
#include "game/modes/creator/screens/ScreenWinCreatorCookieMode.h"
#include "game/modes/creator/screens/SelectCookieButton.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc;

// Builds the creator's screens from their registered templates under one canvas per language,
// fills in the widest values, and asks each text's layout whether it fits. The fixture's
// constructor adds the engine systems and content the templates come from, and the static helper
// turns the laid-out screens into a list of offenders.
class CreatorTextsFit : public hc::testing::EngineTest {
 protected:
  CreatorTextsFit() {
    engine::LaunchOptions options;
    options.headless = true;
    app::AddEngineSystems(engine(), options);
    app::RegisterContent(engine());
  }
  // Returns descriptions rather than a flag, so a failed comparison prints each offending object
  // with its text. Empty texts are skipped.
  static std::vector<std::string> Misfits(const std::vector<engine::GameObject*>& screens) {
    std::vector<std::string> out;
    for (engine::GameObject* screen : screens)
      for (engine::Text* text : screen->GetComponentsInChildren<engine::Text>(true))
        if (!text->GetText().empty() && !text->Layout().fits)
          out.push_back(text->GetGameObject().Name() + ": \"" + text->GetText() + "\"");
    return out;
  }
};

TEST_F(CreatorTextsFit, EveryCreatorScreenTextFitsItsBoxInEveryLanguage) {
  auto& table = localization::ZLocalizationManager::Instance();
  for (const char* language : {"EN", "RU", "CN", "JP", "DE", "PT"}) {
    SCOPED_TRACE(language);
    // Set before the screens are instantiated and the win title is looked up, so both happen under
    // the language being checked.
    table.ChangeLanguage(language);
    engine::GameObject& canvas = engine::UiFactory::CreateCanvas(std::string("Canvas") + language);
    std::vector<engine::GameObject*> screens;
    for (const std::string& name : app::screens::CreatorSceneScreens())
      screens.push_back(engine::Templates::Instantiate(name, &canvas.GetTransform()));
    screens.push_back(
        engine::Templates::Instantiate(app::screens::kCreatorCellTemplate, &canvas.GetTransform()));
    // Kept in its own pointer because its button is filled in below; it also joins `screens` so
    // that its texts are measured.
    engine::GameObject* element =
        engine::Templates::Instantiate(app::screens::kCreatorElementTemplate, &canvas.GetTransform());
    screens.push_back(element);
    Frames(1);
    // A locked element at the dearest price the part list may ask.
    element->GetComponent<modes::creator::CookiePartButton>()->Init(1, "", 99'999, false, nullptr,
                                                                    {.checkLock = [](int) { return true; }});
    // Only screens carrying the win component get the six-digit reward; the others are measured as
    // instantiated.
    for (engine::GameObject* screen : screens)
      if (auto* win = screen->GetComponent<modes::creator::ScreenWinCreatorCookieMode>())
        win->Init(table.GetLocalText("title_win"), nullptr, nullptr, 999'999);
    Frames(2);
    EXPECT_EQ(Misfits(screens), std::vector<std::string>{});
    // The screens are children of this canvas, so the pointers in `screens` must not be used from
    // here on; the next language builds its own set.
    engine::GameObject::Destroy(&canvas);
    Frames(1);
  }
}

}  // namespace
