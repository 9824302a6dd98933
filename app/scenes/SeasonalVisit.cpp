/*
 * Turns a visit of the main scene into a holiday game. The holiday comes from the game manager's
 * current type, or from an override that stands only while a dedicated holiday scene is being
 * built. That answer selects the screen templates and the mode's component, which is then wired to
 * the controllers made here and to the parts the main scene has already built.
 */
#include "app/scenes/SeasonalVisit.h"

#include "app/scenes/CalendarScript.h"
#include "app/scenes/FakeLoadingScreen.h"
#include "app/scenes/GameUniversalScene.h"
#include "app/screens/GameScreenTemplates.h"
#include "app/screens/MenuScreenTemplates.h"
#include "app/screens/ScreenTemplates.h"
#include "app/screens/SeasonalScreenTemplates.h"
#include "app/screens/ServiceScreens.h"
#include "app/templates/Celebration.h"
#include "app/templates/ShopPreview.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/carving/locations/VisualController.h"
#include "game/carving/pool/PoolManager.h"
#include "game/carving/skins/CookieSkinsController.h"
#include "game/carving/tools/InputsController.h"
#include "game/carving/tools/ToolController.h"
#include "game/carving/upgrades/UpgradeController.h"
#include "game/core/FakeLoadingController.h"
#include "game/core/GameManager.h"
#include "game/modes/seasonal/ChristmasModeGame.h"
#include "game/modes/seasonal/HalloweenModeGame.h"
#include "game/modes/seasonal/LevelController.h"
#include "game/modes/seasonal/SeasonalTwin.h"
#include "game/ui/shop/ShopViewModelController.h"

namespace hc::app {
namespace {

// Set while a holiday's own scene is being built, whatever the game manager says.
std::optional<base::TypeGameEnum> g_forcedHoliday;

// Runs the ordinary main scene builder with the override set, so HolidayOfVisit answers Holiday
// throughout the build even if the manager is not awake. Clearing it afterwards lets later calls
// go by the manager again. Each instantiation is a plain function, so Register needs no captured
// state.
template <base::TypeGameEnum Holiday>
void BuildHolidayScene(engine::Scene& scene) {
  g_forcedHoliday = Holiday;
  BuildGameUniversalScene(scene);
  g_forcedHoliday.reset();
}

}  // namespace

std::optional<base::TypeGameEnum> HolidayOfVisit() {
  if (g_forcedHoliday) return g_forcedHoliday;
  // The manager's instance is asked only once it is known to be awake; before that there is no
  // holiday.
  if (!core::GameManager::IsAwake()) return std::nullopt;
  const base::TypeGameEnum type = core::GameManager::Instance().CurrentTypeGame();
  // A type without a seasonal twin counts as no holiday.
  if (!modes::seasonal::SeasonalTwin::Find(type)) return std::nullopt;
  return type;
}

std::vector<std::string> HolidayVisitTemplates(base::TypeGameEnum holiday) {
  std::vector<std::string> templates = screens::SeasonalScreenTemplates(holiday);
  // The shared screens follow the holiday's own, and WithServiceScreens has the last word on the
  // list.
  for (const char* shared :
       {screens::kScreenWinTemplate, screens::kScreenTopTemplate, screens::kScreenSettingTemplate,
        screens::kScreenShopToolsTemplate, screens::kQuitPopupTemplate, screens::kToastTemplate})
    templates.push_back(shared);
  return screens::WithServiceScreens(std::move(templates));
}

void AddHolidayGame(base::TypeGameEnum holiday, const HolidaySceneParts& parts) {
  using namespace hc::engine;
  // The controllers and screens pointers are dereferenced here, so both must be set.
  GameObject& controllers = parts.controllers->GetGameObject();
  auto& level = controllers.AddComponent<modes::seasonal::LevelController>();
  level._worldTransform = parts.world;
  level._effectsAudioClip = "win";
  level._effectsWinTransform = {&BuildCelebration(parts.world)};
  auto& upgrades = controllers.AddComponent<carving::UpgradeController>();
  auto& visuals = controllers.AddComponent<carving::VisualController>();
  visuals._wallpaperContent = parts.scenery;
  visuals._camera.Reset(parts.camera);
  auto& skins = controllers.AddComponent<carving::CookieSkinsController>();

  // Every value other than HalloweenMode gets the Christmas game, so callers should pass only a
  // real holiday.
  const bool halloween = holiday == base::TypeGameEnum::HalloweenMode;
  GameObject& holder = GameObject::Create(halloween ? "HalloweenModeGame" : "ChristmasModeGame");
  // The cast gives both arms of the conditional the shared base type, so one reference serves the
  // wiring below.
  modes::seasonal::SeasonalModeGame& game =
      halloween ? static_cast<modes::seasonal::SeasonalModeGame&>(
                      holder.AddComponent<modes::seasonal::HalloweenModeGame>())
                : holder.AddComponent<modes::seasonal::ChristmasModeGame>();
  game._levelController.Reset(&level);
  game._inputsController.Reset(parts.inputs);
  game._poolManager.Reset(parts.pool);
  game._upgradeController.Reset(&upgrades);
  game._toolController.Reset(parts.tools);
  game._cookieSkinsController.Reset(&skins);
  game._visualController.Reset(&visuals);
  game._fakeLoadingController.Reset(&AddFakeLoading(*parts.screens));
  game._shopViewModelController.Reset(&BuildShopPreview(nullptr));
  game._keyTitleWin = "maingame_win_title";
}

void RegisterHolidayScenes(engine::SceneManager& scenes) {
  // Scripts pick the day, so either season can be played (or avoided) on any date.
  RegisterCalendarScript();
  ApplyCalendarFromEnvironment();
  // The check lets this function run again without registering the same name twice.
  if (!scenes.IsRegistered(kHalloweenModeScene))
    scenes.Register(kHalloweenModeScene, BuildHolidayScene<base::TypeGameEnum::HalloweenMode>);
  if (!scenes.IsRegistered(kChristmasModeScene))
    scenes.Register(kChristmasModeScene, BuildHolidayScene<base::TypeGameEnum::ChristmasMode>);
}

}  // namespace hc::app
