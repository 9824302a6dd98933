#pragma once
namespace hc::engine {
class Scene;
}

namespace hc::app {

// "game_battle_mode": the race. The player's cookie and view, the opponent's identical cookie on a
// location of its own far off to the side with its camera and its needle, the split of the screen
// between the two views, the battle's screens and the orchestrator.
void BuildGameBattleModeScene(hc::engine::Scene& scene);

}  // namespace hc::app
