#pragma once
// The scene builders of the game modes. The scene names come from the game's table of modes
// (game/core/GameModes.h); a mode gets its builder here when its scene is written and the table
// marks it built.
namespace hc::engine {
class SceneManager;
}

namespace hc::app {

// Registers the scene of every built mode, once per scene name (the holiday modes play in the
// main mode's scene).
void RegisterGameModeScenes(hc::engine::SceneManager& scenes);

}  // namespace hc::app
