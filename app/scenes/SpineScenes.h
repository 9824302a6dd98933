#pragma once
// The managers' creator every possible first scene holds, and the "loading" scene.
namespace hc::engine {
class Scene;
}

namespace hc::app {

// The managers' creator with the game's start-up settings; every scene that may be the first one
// holds one.
void AddManagersCreator();
void BuildLoadingScene(hc::engine::Scene& scene);

}  // namespace hc::app
