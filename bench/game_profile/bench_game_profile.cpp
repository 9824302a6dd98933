// Profile save + load through the data manager: encode, atomic write, read, decode, parse.
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "bench/game_profile/ProfileSaveLoad.h"
#include "engine/core/Engine.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "game/profile/DataManager.h"

namespace {

using namespace hc::profile;
using hc::bench::BM_ProfileSaveLoad;
using hc::bench::Fill;

BENCHMARK(BM_ProfileSaveLoad)->Unit(benchmark::kMicrosecond);

// What the frame that saves pays, wall time: the text, the write and both fsyncs when the save is
// written on the frame (arg 0, how every save was written before), against the text alone when
// the background writer takes the rest (arg 1). The writer is drained between iterations, outside
// the timing, so every iteration is one whole save. Range 0/1 on the second argument: a fresh
// profile (a carving player's early saves) or the long-played one above.
void BM_SaveOnTheFrame(benchmark::State& state) {
  hc::engine::Log::SetEcho(false);
  hc::engine::Log::SetEnabled(false);
  const bool background = state.range(0) != 0;
  const auto dir =
      std::filesystem::temp_directory_path() / ("hc-bench-frame-save-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  hc::engine::FileSystem::SetDataDir(dir);
  auto engine = std::make_unique<hc::engine::Engine>();
  auto& dm = DataManager::Instance();
  dm.Init("MainProfile", false, nullptr, "EN");
  if (state.range(1) != 0) Fill(dm.GetCurrentData());
  for (auto _ : state) {
    if (background)
      dm.DefferSave();
    else
      dm.Save();
    state.PauseTiming();
    hc::engine::FileSystem::WaitForWrites();
    dm.AddMoney(1);  // every save writes new text
    state.ResumeTiming();
  }
  hc::engine::FileSystem::WaitForWrites();
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(dm.FilePath()));
  engine.reset();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveOnTheFrame)
    ->ArgNames({"background", "long_played"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->UseRealTime()
    // The untimed drain is most of each iteration; a fixed count keeps the run short.
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
