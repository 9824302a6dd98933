#pragma once
// The scene "game_minigames": the three mini-games, their camera and screens, and the stage the
// win screen photographs outfits on. It plays the profile's current mini-game.
namespace hc::engine {
class Scene;
}

namespace hc::app {

void BuildMiniGamesScene(hc::engine::Scene& scene);

// The same scene with a given mini-game, for tests and tools (0 tug of war, 1 red light, green
// light, 2 glass bridge) and `bots` runners in red light, green light.
void BuildMiniGamesSceneWith(int typeMiniGame, int bots);

}  // namespace hc::app
