#pragma once
// Wires the engine's systems, the game's scenes and templates, then runs the chosen backend.
namespace hc::engine {
class Engine;
struct LaunchOptions;
}  // namespace hc::engine

namespace hc::app {

// Adds the engine's systems in the order their frame hooks must run.
void AddEngineSystems(hc::engine::Engine& engine, const hc::engine::LaunchOptions& options);
// Registers every scene in build order and every template; tests call it to build real scenes.
void RegisterContent(hc::engine::Engine& engine);
int RunGame(const hc::engine::LaunchOptions& options);

}  // namespace hc::app
