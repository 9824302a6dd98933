#include "app/scenes/SceneList.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace hc::app {

void RegisterScenes(hc::engine::SceneManager& scenes) {
  // The boot scene comes first; the game's scenes follow as their builders are written.
  scenes.Register("boot", [](hc::engine::Scene&) {});
}

}  // namespace hc::app
