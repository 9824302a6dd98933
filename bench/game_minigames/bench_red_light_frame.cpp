// One frame of red light, green light in its real scene, headless: N runners moving and stopping
// on their own bodies, the doll turning and watching them, physics, poses and the interface. The
// runners are set back at the start every ten seconds so the crowd never thins out for good.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "app/GameApp.h"
#include "app/scenes/MiniGamesScene.h"
#include "engine/core/Engine.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/platform/LaunchOptions.h"
#include "game/core/GameManager.h"
#include "game/modes/minigames/redlight/BotRedLightGreenLight.h"
#include "game/modes/minigames/redlight/LevelController.h"
#include "game/modes/minigames/redlight/RunnerRedLightGreenLight.h"

namespace {
using namespace hc;
using modes::minigames::redlight::LevelController;
using modes::minigames::redlight::RunnerRedLightGreenLight;

// The constructor fills starts in the order of runners, so index i means the same runner in both;
// Restart depends on that pairing and on neither list changing afterwards.
struct RedLightScene {
  engine::Engine engine;
  LevelController* level = nullptr;
  std::vector<RunnerRedLightGreenLight*> runners;
  std::vector<glm::vec3> starts;
  long long moving = 0, frames = 0;

  explicit RedLightScene(int bots) {
    engine::Log::SetEnabled(false);
    const auto dir = std::filesystem::temp_directory_path() / "hc-bench-red-light";
    std::filesystem::create_directories(dir);
    engine::FileSystem::SetDataDir(dir);
    engine::LaunchOptions options;
    options.headless = true;
    app::AddEngineSystems(engine, options);
    app::RegisterContent(engine);
    engine.Scenes().Register("bench_red_light",
                             [bots](engine::Scene&) { app::BuildMiniGamesSceneWith(1, bots); });
    engine.Scenes().LoadScene("bench_red_light");
    engine.LoadPendingSceneNow();
    // Through the countdown into play.
    for (int i = 0; i < 600 && core::GameManager::Instance().CurrentStateGame() != base::StateGameEnum::Game;
         ++i)
      engine.RunFrame(1.0 / 60.0);
    // The level is looked up only after the scene is loaded and the wait above has ended, so the
    // recorded starts are the positions after those frames, not those at load.
    level = engine::FindObjectOfType<LevelController>();
    runners = level->Runners();
    for (RunnerRedLightGreenLight* runner : runners) starts.push_back(runner->GetTransform().Position());
  }

  // Puts runner i back at starts[i] and initialises it again with the y component of the level's
  // bot speed. The light is read from the doll: not on means green. OnCanMove comes after Init, so
  // a runner reset during red is told to stand still.
  void Restart() {
    const auto& data = level->CurrentRedLightGreenLightData();
    const bool green = !level->Bot()->IsOn();
    for (std::size_t i = 0; i < runners.size(); ++i) {
      runners[i]->GetTransform().SetPosition(starts[i]);
      runners[i]->Init(data._botSpeed.y, data._botReaction);
      runners[i]->OnCanMove(green);
    }
  }

  // Each runner whose CanDamage is true after the step adds one to moving: 4 such runners among 10
  // add 4 for this frame.
  void Frame() {
    engine.RunFrame(1.0 / 60.0);
    ++frames;
    for (RunnerRedLightGreenLight* runner : runners) moving += runner->CanDamage();
  }
};

// Building the scene and passing the countdown happen before the timed loop, so neither is
// measured. The reset comes ahead of iterations 600, 1200 and so on, which at 1/60 s a frame is
// ten simulated seconds.
void BM_RedLightFrame(benchmark::State& state) {
  RedLightScene scene(static_cast<int>(state.range(0)));
  int frames = 0;
  for (auto _ : state) {
    if (++frames % 600 == 0) {
      state.PauseTiming();
      scene.Restart();
      state.ResumeTiming();
    }
    scene.Frame();
  }
  state.counters["runners"] = static_cast<double>(scene.runners.size());
  // An average over the run: 2400 counted in 600 frames gives 4 runners a frame. The caught
  // counter below is the doll's own figure at the end, not divided by frames.
  state.counters["moving_per_frame"] = static_cast<double>(scene.moving) / static_cast<double>(scene.frames);
  state.counters["caught"] = scene.level->Bot()->RunnersCaught();
}
BENCHMARK(BM_RedLightFrame)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
