#pragma once
// The build order of the game's scenes: index 0 starts the game.
namespace hc::engine {
class SceneManager;
}

namespace hc::app {

void RegisterScenes(hc::engine::SceneManager& scenes);

}  // namespace hc::app
