#pragma once
// The cookie creator as the game runs it, headless: the main scene's menu with its creator door,
// the creator scene with its choice screens, completion screen and menu of saved designs, and
// the carve of a saved design.
#include <string>
#include <vector>

#include "game/carving/CookiePart.h"
#include "game/modes/creator/BaseCookieModel.h"
#include "game/modes/creator/CreateController.h"
#include "game/modes/creator/CreatorCookieModeGame.h"
#include "game/modes/creator/LevelController.h"
#include "game/modes/creator/screens/ScreenCompleteCreateCookie.h"
#include "game/modes/creator/screens/ScreenMenuCreatorCookieMode.h"
#include "game/modes/creator/screens/ScreenSelectCookiePart.h"
#include "game/ui/daily/ScreenDailyRewards.h"
#include "game/ui/menu/ScreenMenu.h"
#include "tests/flow/maingame/MainGameFixture.h"

namespace hc::testing {

class CreatorFlow : public MainGameFlow {
 protected:
  static modes::creator::CreatorCookieModeGame* Creator() {
    return engine::FindObjectOfType<modes::creator::CreatorCookieModeGame>();
  }
  static modes::creator::CreateController* Create() {
    return engine::FindObjectOfType<modes::creator::CreateController>();
  }
  static modes::creator::LevelController* Carve() {
    return engine::FindObjectOfType<modes::creator::LevelController>();
  }
  // Gone and back: a new engine, data manager and ad network over the same data directory.
  void Relaunch() {
    ads.reset();
    Restart();
    ads = std::make_unique<FakeAdNetwork>();
    ads->ready.insert(AdFormat::RewardedVideo);
    ads->ServeEveryFrame();
    engine::LaunchOptions options;
    options.headless = true;
    app::AddEngineSystems(engine(), options);
    app::RegisterContent(engine());
    logs.SetLowest(engine::LogLevel::Warning);
  }

  static const std::vector<profile::CreateCookieData>& Designs() { return Data().GetCreateCookieDataset(); }

  // The creator scene as GameManager's door opens it, `prepare` run on the profile first.
  template <class F>
  void EnterCreator(F prepare) {
    engine().Scenes().LoadScene("game_universal");
    engine().LoadPendingSceneNow();
    ASSERT_TRUE(RunUntil([] { return profile::DataManager::IsAwake() && Game() && Game()->IsInitial(); }, 5));
    prepare(Data());
    Manager().SetNeedSkipMenu(false);
    Manager().LoadCreatorCookieMode();
    ASSERT_TRUE(RunUntil(
        [this] { return Active() == "game_creator_cookie_mode" && Creator() && Creator()->IsInitial(); }, 15))
        << "no creator scene";
  }
  void EnterCreator() {
    EnterCreator([](profile::DataManager&) {});
  }

  // Picks the base, the figure colouring and the plate colouring by their place on the screens
  // (1 = first) and confirms each, as a player does.
  void Design(int base, int center, int main) {
    // The base screen opens with its first shape chosen.
    if (base > 1) {
      ASSERT_TRUE(Click("ScreenSelectBaseCookie", "select" + std::to_string(base) + "Button", 10));
    }
    ASSERT_TRUE(Click("ScreenSelectBaseCookie", "nextButton"));
    ASSERT_TRUE(Click("ScreenSelectCenterBackCookie", "select" + std::to_string(center) + "Button"));
    ASSERT_TRUE(Click("ScreenSelectCenterBackCookie", "nextButton"));
    ASSERT_TRUE(Click("ScreenSelectMainBackCookie", "select" + std::to_string(main) + "Button"));
    ASSERT_TRUE(Click("ScreenSelectMainBackCookie", "nextButton"));
  }

  // Breaks every plate piece (or figure piece) of the carved design as the needle would.
  void HitDesign(bool figure) {
    modes::creator::BaseCookieModel* model = Carve()->CurrentCookieModel();
    ASSERT_TRUE(model);
    for (carving::CookiePart* part : std::vector<carving::CookiePart*>(model->PartsObject())) {
      if (Creator()->IsEndGame()) return;
      if (part->IsEnterPart() != figure || part->IsBroken()) continue;
      part->GetDamage(part->GetTransform(), part->GetTransform().Position());
    }
  }

  // A saved design of these element types with a readable icon.
  static profile::CreateCookieData Saved(int base, int main, int center) {
    profile::CreateCookieData d;
    d._typeBaseCookie = static_cast<profile::TypeBaseCookieEnum>(base);
    d._typeMainBackCookie = static_cast<profile::TypeMainBackCookieEnum>(main);
    d._typeCenterBackCookie = static_cast<profile::TypeCenterBackCookieEnum>(center);
    return d;
  }
};

}  // namespace hc::testing
