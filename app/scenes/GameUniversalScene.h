#pragma once
namespace hc::engine {
class Scene;
}

namespace hc::app {

// "game_universal": the main mode's table, camera and light, the controllers of carving, the level
// screens, and the orchestrator that plays one level per visit.
void BuildGameUniversalScene(hc::engine::Scene& scene);

}  // namespace hc::app
