#include "engine/platform/AppRunner.h"

#include <time.h>

#include <cstdio>
#include <deque>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/InputScript.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/PlatformBackend.h"

namespace hc::engine {

void ApplyLaunchOptions(const LaunchOptions& options, Engine& engine) {
  if (!options.dataDir.empty()) FileSystem::SetDataDir(options.dataDir);
  if (options.seed) Random::Seed(*options.seed);
  if (options.verbose) Log::SetVerbose(true);
  engine.App().systemLanguage = options.language.empty() ? SystemLocaleLanguage() : options.language;
#ifndef NDEBUG
  engine.App().debugBuild = true;
#endif
}

namespace {

// CPU time of each frame of this run, in milliseconds, for --frame-stats. Kept in blocks and as
// floats: a soak of hundreds of levels runs half a million frames, and a vector doubling its
// doubles would make the measuring run the biggest thing in memory.
std::deque<float> g_frameMs;

// The CPU time of the thread that runs the frames: what the background save writer or the SDL
// audio thread spend beside it does not delay a frame, so it is not counted in one.
double FrameThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// One line per frame. A write that fails counts as a failed save, so the run's exit code says so.
void WriteFrameStats(const std::string& path) {
  std::string text;
  text.reserve(g_frameMs.size() * 10);
  char line[32];
  // Each block is let go once its lines are written, so the times and their text are never both
  // whole in memory.
  for (; !g_frameMs.empty(); g_frameMs.pop_front()) {
    std::snprintf(line, sizeof line, "%.4f\n", static_cast<double>(g_frameMs.front()));
    text += line;
  }
  if (!FileSystem::WriteFileAtomic(path, text))
    std::fprintf(stderr, "honeycomb: --frame-stats: could not write %s\n", path.c_str());
}

// Before anything of this run writes: clears what a killed run left and says once, up front, when
// nothing will be saved, instead of only in a log line at every save.
void PrepareDataDir() {
  const auto dir = FileSystem::DataDir();
  FileSystem::RemoveStaleTemporaries(dir);
  std::string why;
  if (!FileSystem::CanWriteIn(dir, why))
    std::fprintf(stderr, "honeycomb: cannot write in the data folder %s (%s); progress will not be saved\n",
                 dir.c_str(), why.c_str());
}

// The exit code of a run that got to its end: a failed script or, for a run that plays by itself,
// a save that did not land, must not look like success to whoever started it.
int ExitCodeAtTheEnd(const LaunchOptions& options, Engine& engine) {
  int code = 0;
  if (const InputScript* script = engine.GetSystem<InputScript>(); script && script->Failed()) {
    std::fprintf(stderr, "honeycomb: --script: %s\n", script->Failure().c_str());
    code = 1;
  }
  if ((options.frames >= 0 || options.autoplay >= 0) && FileSystem::AnyWriteFailed()) {
    std::fprintf(stderr, "honeycomb: something could not be saved during this run; see the errors above\n");
    code = 1;
  }
  if (Application::ExitCode() != 0) code = Application::ExitCode();
  return code;
}

}  // namespace

int StartApplication(const LaunchOptions& options, Engine& engine, PlatformBackend& backend,
                     const StartGate& gate) {
  ApplyLaunchOptions(options, engine);
  PrepareDataDir();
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
  if (gate)
    if (const int code = gate(); code >= 0) {
      backend.Shutdown(engine);
      return code;
    }
  g_frameMs.clear();
  return -1;
}

bool StepApplication(const LaunchOptions& options, Engine& engine, PlatformBackend& backend,
                     long long& frame) {
  if (Application::IsQuitRequested() || (options.frames >= 0 && frame >= options.frames)) return false;
  backend.PumpEvents(engine);
  if (Application::IsQuitRequested()) return false;
  const double start = options.frameStats.empty() ? 0.0 : FrameThreadCpuMs();
  engine.RunFrame(backend.NextFrameDelta());
  backend.Present(engine);
  if (!options.frameStats.empty()) g_frameMs.push_back(static_cast<float>(FrameThreadCpuMs() - start));
  ++frame;
  return true;
}

int FinishApplication(const LaunchOptions& options, Engine& engine, PlatformBackend& backend) {
  engine.Quit();
  backend.Shutdown(engine);
  // Every save of the run is on disk, and its failures said, before the exit code is decided.
  FileSystem::WaitForWrites();
  if (!options.frameStats.empty()) WriteFrameStats(options.frameStats);
  return ExitCodeAtTheEnd(options, engine);
}

int RunApplication(const LaunchOptions& options, Engine& engine, PlatformBackend& backend,
                   const StartGate& gate) {
  if (const int code = StartApplication(options, engine, backend, gate); code >= 0) return code;
  long long frame = 0;
  while (StepApplication(options, engine, backend, frame)) {
  }
  return FinishApplication(options, engine, backend);
}

}  // namespace hc::engine
