// What a level load costs: loading "game_universal" over the previous level, up to the frame its
// game has built the cookie (the scene's objects, the controllers, the cookie's pieces and
// triggers, the previous level torn down), against loading an empty scene over an empty one with
// one frame, the engine's own floor for a scene switch.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/GameApp.h"
#include "engine/core/Engine.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/platform/LaunchOptions.h"
#include "game/carving/CookieModel.h"
#include "game/carving/level/LevelController.h"
#include "game/core/GameManager.h"

namespace {
using namespace hc;

constexpr const char* kEmptyScene = "bench_empty";
constexpr double kFrame = 1.0 / 60.0;
constexpr int kMaxFrames = 600;

struct Game {
  engine::Engine engine;
  std::filesystem::path dataDir;
  long long loads = 0;

  Game()
      : dataDir(std::filesystem::temp_directory_path() / ("hc-bench-scenes-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dataDir);
    engine::FileSystem::SetDataDir(dataDir);
    engine::Prefs::Reload();
    engine::Log::SetEnabled(false);
    engine::LaunchOptions options;
    options.headless = true;
    app::AddEngineSystems(engine, options);
    app::RegisterContent(engine);
    engine.Scenes().Register(kEmptyScene, [](engine::Scene&) {});
    engine.Scenes().sceneLoaded.Connect([this](engine::Scene&, engine::LoadSceneMode) { ++loads; });
  }
  ~Game() {
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }

  // Loads `scene` and runs frames until `ready`; the frames it took.
  template <class Ready>
  int Load(const char* scene, Ready ready) {
    engine.Scenes().LoadScene(scene);
    engine.LoadPendingSceneNow();
    int frames = 0;
    do {
      engine.RunFrame(kFrame);
      ++frames;
    } while (!ready() && frames < kMaxFrames);
    return frames;
  }
};

bool CookieBuilt() {
  auto* level = engine::FindObjectOfType<carving::LevelController>();
  return level && level->CurrentCookieModel();
}

void Report(benchmark::State& state, const Game& game, long long loadsBefore, long long frames) {
  const auto n = static_cast<double>(state.iterations());
  state.counters["frames_per_load"] = static_cast<double>(frames) / n;
  state.counters["loads_per_iteration"] = static_cast<double>(game.loads - loadsBefore) / n;
}

void BM_SceneBuild_Empty(benchmark::State& state) {
  Game game;
  game.Load(kEmptyScene, [] { return true; });
  const long long before = game.loads;
  long long frames = 0;
  for (auto _ : state) frames += game.Load(kEmptyScene, [] { return true; });
  Report(state, game, before, frames);
}

void BM_SceneBuild_GameUniversal(benchmark::State& state) {
  Game game;
  // The first load also starts the managers that live for the whole run; a level load does not.
  if (game.Load("game_universal", CookieBuilt) >= kMaxFrames) {
    state.SkipWithError("the level never built its cookie");
    return;
  }
  const long long before = game.loads;
  long long frames = 0;
  for (auto _ : state) {
    // What the loading screen does before it opens the level: the level's game starts once the
    // scene is up.
    core::GameManager::Instance().RestoreMenu();
    frames += game.Load("game_universal", CookieBuilt);
  }
  Report(state, game, before, frames);
  if (auto* cookie = engine::FindObjectOfType<carving::CookieModel>())
    state.counters["pieces"] = static_cast<double>(cookie->PartsObject().size());
}

BENCHMARK(BM_SceneBuild_Empty)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SceneBuild_GameUniversal)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
