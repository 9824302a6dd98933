#include "app/scenes/SceneList.h"

#include "app/scenes/GameUniversalScene.h"
#include "app/scenes/RenderDemoScene.h"
#include "app/scenes/SpineScenes.h"
#include "app/scenes/UiDemoScene.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace hc::app {

void RegisterScenes(hc::engine::SceneManager& scenes) {
  // The boot scene comes first; the game's scenes follow as their builders are written.
  scenes.Register("boot", BuildBootScene);
  scenes.Register("loading", BuildLoadingScene);
  scenes.Register("game_universal", BuildGameUniversalScene);
  scenes.Register("game_creator_cookie_mode", BuildPlaceholderGameScene);
  scenes.Register("game_battle_mode", BuildPlaceholderGameScene);
  scenes.Register("game_sticker_mode", BuildPlaceholderGameScene);
  scenes.Register(kRenderDemoScene, BuildRenderDemoScene);
  scenes.Register(kUiDemoScene, BuildUiDemoScene);
}

}  // namespace hc::app
