/*
 * Ties each playable mode's scene name to the function that builds the scene. A fixed table pairs
 * mode types with builders, and registration checks it against the game's own list of modes in
 * both directions before adding the holiday scenes. The table holds no scene names; these come
 * from the mode list.
 */
#include "app/scenes/GameModeScenes.h"

#include <array>

#include "app/scenes/GameBattleModeScene.h"
#include "app/scenes/GameCreatorCookieScene.h"
#include "app/scenes/GameStickerScene.h"
#include "app/scenes/GameUniversalScene.h"
#include "app/scenes/SeasonalVisit.h"
#include "engine/core/Assert.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameModes.h"

namespace hc::app {
namespace {

struct GameModeScene {
  base::TypeGameEnum type;
  void (*build)(hc::engine::Scene&);
};

constexpr std::array kScenes{
    GameModeScene{base::TypeGameEnum::Default, BuildGameUniversalScene},
    // The holidays play in the main scene, which builds their orchestrator for a holiday visit.
    GameModeScene{base::TypeGameEnum::HalloweenMode, BuildGameUniversalScene},
    GameModeScene{base::TypeGameEnum::ChristmasMode, BuildGameUniversalScene},
    GameModeScene{base::TypeGameEnum::StickerMode, BuildGameStickerScene},
    GameModeScene{base::TypeGameEnum::CreatorCookieMode, BuildGameCreatorCookieScene},
    GameModeScene{base::TypeGameEnum::BattleMode, BuildGameBattleModeScene},
};

const GameModeScene* FindScene(base::TypeGameEnum type) {
  for (const GameModeScene& scene : kScenes)
    if (scene.type == type) return &scene;
  return nullptr;
}

}  // namespace

void RegisterGameModeScenes(hc::engine::SceneManager& scenes) {
  for (const GameModeScene& scene : kScenes) {
    // Catches a builder whose mode is missing from the game's list or not marked built.
    const core::GameModeInfo* mode = core::GameModes::Find(scene.type);
    HC_ASSERT(mode && mode->built, "a scene builder belongs to a mode the game's table marks built");
  }
  for (const core::GameModeInfo& mode : core::GameModes::All()) {
    if (!mode.built) continue;
    const GameModeScene* scene = FindScene(mode.type);
    HC_ASSERT(scene, "every built mode has a scene builder");
    // Several modes can share a scene name: the first registers its builder and later ones are
    // skipped. The null test repeats the assert's condition, so a mode without a builder isn't
    // dereferenced if the assert lets the program go on.
    if (scene && !scenes.IsRegistered(mode.sceneName)) scenes.Register(mode.sceneName, scene->build);
  }
  RegisterHolidayScenes(scenes);
}

}  // namespace hc::app
