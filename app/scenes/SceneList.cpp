#include "app/scenes/SceneList.h"

#include "app/scenes/BootScene.h"
#include "app/scenes/GameModeScenes.h"
#include "app/scenes/MiniGamesScene.h"
#include "app/scenes/RenderDemoScene.h"
#include "app/scenes/ScenerySheets.h"
#include "app/scenes/SpineScenes.h"
#include "app/scenes/UiDemoScene.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"

namespace hc::app {

void RegisterScenes(hc::engine::SceneManager& scenes) {
  // The boot scene comes first, then "loading" and the scenes of the modes built so far.
  scenes.Register("boot", BuildBootScene);
  scenes.Register(core::GameManager::kLoadingScene, BuildLoadingScene);
  RegisterGameModeScenes(scenes);
  // Not a mode of the table: the menu's mini-games door loads it (GameManager::LoadMiniGames).
  scenes.Register(core::GameManager::kMiniGamesScene, BuildMiniGamesScene);
  scenes.Register(kRenderDemoScene, BuildRenderDemoScene);
  scenes.Register(kUiDemoScene, BuildUiDemoScene);
  scenes.Register(kSkinsSheetScene, BuildSkinsSheetScene);
  scenes.Register(kLocationsSheetScene, BuildLocationsSheetScene);
}

}  // namespace hc::app
