// The end of a won level in the real main scene, headless, with every screen: from the hit that
// wins to the frame the win screen has shown (the confetti, the pay-out, the statistics, the
// 0.7 s wait, the win screen's appear). Each iteration's time is the chain's slowest frame, to
// be read against one frame of carving (BM_CarveFrame/2000): the end of a level must not hitch.
// The winning frame saves the profile (the card counter, at once) and the achievement statistics,
// each a synchronous atomic write; in_memory:1 shows what the frame costs without the disk.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <stdlib.h>

#include "app/GameApp.h"
#include "engine/core/Engine.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/LaunchOptions.h"
#include "game/carving/CookieModel.h"
#include "game/carving/CookiePart.h"
#include "game/carving/level/LevelController.h"
#include "game/carving/tools/InputsController.h"
#include "game/core/CookieGame.h"
#include "game/core/GameManager.h"
#include "game/profile/DataManager.h"
#include "game/ui/game/ScreenWin.h"
#include "game/ui/screens/GUIController.h"

namespace {
using namespace hc;
using Clock = std::chrono::steady_clock;

// A level of the repeating block, well past the tutorial.
constexpr int kLevel = 6;

struct WinChainScene {
  engine::Engine engine;

  // `inMemory`: the data folder on a memory file system, so the saves the win makes cost no disk
  // time; otherwise on the disk, as a player's.
  explicit WinChainScene(bool inMemory) {
    engine::Log::SetEnabled(false);
    engine::Log::SetEcho(false);
    // The profile goes to a folder of its own, not the player's.
    std::string folder = inMemory && std::filesystem::is_directory("/dev/shm")
                             ? "/dev/shm/hc-bench-win-chain-XXXXXX"
                             : "/tmp/hc-bench-win-chain-XXXXXX";
    if (mkdtemp(folder.data())) engine::FileSystem::SetDataDir(folder);
    engine::LaunchOptions options;
    options.headless = true;
    app::AddEngineSystems(engine, options);
    app::RegisterContent(engine);
    engine.Scenes().LoadScene("game_universal");
    engine.LoadPendingSceneNow();
    RunUntilPlaying();
  }

  template <class F>
  bool RunUntil(F done, int frames) {
    for (int i = 0; i < frames; ++i) {
      engine.RunFrame(1.0 / 60.0);
      if (done()) return true;
    }
    return false;
  }
  static core::CookieGame* Game() { return engine::FindObjectOfType<core::CookieGame>(); }
  void RunUntilPlaying() {
    RunUntil(
        [] {
          auto* game = Game();
          auto* inputs = engine::FindObjectOfType<carving::InputsController>();
          return game && game->IsInitial() && inputs && inputs->IsInit() && inputs->IsEnableInput();
        },
        3000);
  }

  // A fresh visit of the level with every plate piece broken but the few the win needs.
  std::vector<carving::CookiePart*> Prepare() {
    profile::DataManager::Instance().SetIdLevel(kLevel);
    core::GameManager::Instance().LoadMenu();
    RunUntil([this] { return engine.Scenes().ActiveScene().Name() == "loading"; }, 600);
    RunUntilPlaying();
    auto* level = engine::FindObjectOfType<carving::LevelController>();
    std::vector<carving::CookiePart*> outer;
    for (carving::CookiePart* part : level->CurrentCookieModel()->PartsObject())
      if (!part->IsEnterPart()) outer.push_back(part);
    const auto needed =
        static_cast<size_t>(std::ceil(level->GetLevelData()._winPercent / 100.0f * outer.size()));
    const size_t before = needed > 2 ? needed - 2 : 0;
    for (size_t i = 0; i < before; ++i) Hit(*outer[i]);
    // Those hundreds of pieces broke in one frame, where a player breaks a few a frame: let their
    // crumbs and coins run out before the timed part, which would otherwise time their return.
    for (int i = 0; i < 180; ++i) engine.RunFrame(1.0 / 60.0);
    return {outer.begin() + static_cast<std::ptrdiff_t>(before), outer.end()};
  }
  static void Hit(carving::CookiePart& part) {
    part.GetDamage(part.GetTransform(), part.GetTransform().Position());
  }
  static bool WinScreenUp() {
    ui::GUIController* screens = ui::GUIController::Current();
    auto* win = screens ? screens->FoundScreen<ui::ScreenWin>() : nullptr;
    return win && win->IsShowed() && !win->IsEffectRunning();
  }
};

void BM_WinChain(benchmark::State& state) {
  WinChainScene scene(state.range(0) != 0);
  double chainSeconds = 0.0, frames = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<carving::CookiePart*> rest = scene.Prepare();
    state.ResumeTiming();
    double worst = 0.0;
    const auto chainStart = Clock::now();
    bool hitting = true;
    for (int frame = 0; frame < 600 && !WinChainScene::WinScreenUp(); ++frame) {
      const auto start = Clock::now();
      // The winning stroke: pieces break until the level ends, all in the first frame.
      for (size_t i = 0; hitting && i < rest.size(); ++i) {
        WinChainScene::Hit(*rest[i]);
        if (WinChainScene::Game()->IsEndGame()) hitting = false;
      }
      hitting = false;
      scene.engine.RunFrame(1.0 / 60.0);
      worst = std::max(worst, std::chrono::duration<double>(Clock::now() - start).count());
      frames += 1.0;
    }
    chainSeconds += std::chrono::duration<double>(Clock::now() - chainStart).count();
    if (!WinChainScene::WinScreenUp()) state.SkipWithError("the win screen never showed");
    state.SetIterationTime(worst);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["chain_ms"] = 1000.0 * chainSeconds / n;
  state.counters["frames"] = frames / n;
}
// in_memory:0 is the player's case; in_memory:1 leaves out the disk's part of the win's saves.
BENCHMARK(BM_WinChain)
    ->ArgName("in_memory")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20);

}  // namespace
