#pragma once
// Builders of the start-up and loading scenes.
namespace hc::engine {
class Scene;
}

namespace hc::app {

// The managers' creator with the game's start-up settings; every scene that may be the first one
// holds one.
void AddManagersCreator();
void BuildBootScene(hc::engine::Scene& scene);
void BuildLoadingScene(hc::engine::Scene& scene);

}  // namespace hc::app
