#include "app/GameApp.h"

#include <cstdio>
#include <memory>

#include "app/scenes/SceneList.h"
#include "engine/core/Engine.h"
#include "engine/platform/AppRunner.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/LaunchOptions.h"

namespace hc::app {
namespace {

// Engine systems in frame order of their hooks: input first, drawing last.
void AddEngineSystems(hc::engine::Engine& /*engine*/, const hc::engine::LaunchOptions& /*options*/) {
  // input system
  // physics system
  // tween system
  // audio system
  // render system
  // ui system
}

std::unique_ptr<hc::engine::PlatformBackend> MakeBackend(const hc::engine::LaunchOptions& options) {
  if (options.headless) return std::make_unique<hc::engine::HeadlessBackend>();
  return nullptr;  // window backend
}

}  // namespace

void RegisterContent(hc::engine::Engine& engine) { RegisterScenes(engine.Scenes()); }

int RunGame(const hc::engine::LaunchOptions& options) {
  auto backend = MakeBackend(options);
  if (!backend) {
    std::fprintf(stderr, "honeycomb: the window backend is not built yet; run with --headless\n");
    return 1;
  }
  hc::engine::Engine engine;
  AddEngineSystems(engine, options);
  RegisterContent(engine);
  return hc::engine::RunApplication(options, engine, *backend);
}

}  // namespace hc::app
