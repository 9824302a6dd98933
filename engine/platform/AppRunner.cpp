#include "engine/platform/AppRunner.h"

#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/PlatformBackend.h"

namespace hc::engine {

void ApplyLaunchOptions(const LaunchOptions& options, Engine& engine) {
  if (!options.dataDir.empty()) FileSystem::SetDataDir(options.dataDir);
  if (options.seed) Random::Seed(*options.seed);
  engine.App().systemLanguage = options.language.empty() ? SystemLocaleLanguage() : options.language;
#ifndef NDEBUG
  engine.App().debugBuild = true;
#endif
}

int StartApplication(const LaunchOptions& options, Engine& engine, PlatformBackend& backend) {
  ApplyLaunchOptions(options, engine);
  std::string error;
  if (!backend.Init(options, engine, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  SceneManager& scenes = engine.Scenes();
  if (!options.scene.empty()) {
    if (!scenes.IsRegistered(options.scene)) {
      std::fprintf(stderr, "honeycomb: --scene: no scene named '%s'\n", options.scene.c_str());
      backend.Shutdown(engine);
      return 2;
    }
    scenes.LoadScene(options.scene);
  } else if (scenes.SceneCountInBuild() > 0) {
    scenes.LoadScene(0);
  }
  engine.LoadPendingSceneNow();
  return -1;
}

bool StepApplication(const LaunchOptions& options, Engine& engine, PlatformBackend& backend,
                     long long& frame) {
  if (Application::IsQuitRequested() || (options.frames >= 0 && frame >= options.frames)) return false;
  backend.PumpEvents(engine);
  if (Application::IsQuitRequested()) return false;
  engine.RunFrame(backend.NextFrameDelta());
  backend.Present(engine);
  ++frame;
  return true;
}

void FinishApplication(Engine& engine, PlatformBackend& backend) {
  engine.Quit();
  backend.Shutdown(engine);
}

int RunApplication(const LaunchOptions& options, Engine& engine, PlatformBackend& backend) {
  if (const int code = StartApplication(options, engine, backend); code >= 0) return code;
  long long frame = 0;
  while (StepApplication(options, engine, backend, frame)) {
  }
  FinishApplication(engine, backend);
  return 0;
}

}  // namespace hc::engine
