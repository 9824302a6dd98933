#pragma once
namespace hc::engine {
class Scene;
}

namespace hc::app {

// "game_universal": the main mode's table, camera and light, the controllers of carving, and the
// (temporary) driver that plays one level.
void BuildGameUniversalScene(hc::engine::Scene& scene);

}  // namespace hc::app
