#pragma once
// Runs the game: applies the launch options, loads the first scene and drives frames until quit
// (window closed, Application::Quit, or --frames reached), then runs the quit path.
#include <functional>
#include <memory>

namespace hc::engine {

class Engine;
class PlatformBackend;
struct LaunchOptions;

// Called once the first scene is loaded, before its first frame: a code of 0 or more ends the run
// there, with that code, before anything has been played. For work that may take its time beside
// the start-up and must be settled before play begins.
using StartGate = std::function<int()>;

// Returns the process exit code: 0, or 1 when the script failed or (for --frames and --autoplay
// runs) a save failed; 1 or 2 straight away when the backend or the start scene is unusable.
int RunApplication(const LaunchOptions& options, Engine& engine, PlatformBackend& backend,
                   const StartGate& gate = {});

// RunApplication in its three parts, for a loop driven from outside (the browser's):
// StartApplication applies the options, starts the backend and loads the first scene, and returns
// -1 to go on or the exit code to end with; StepApplication runs one frame, false once the run is
// over (quit asked for, or --frames reached); FinishApplication runs the quit path, shuts the
// backend down and gives the exit code.
int StartApplication(const LaunchOptions& options, Engine& engine, PlatformBackend& backend,
                     const StartGate& gate = {});
bool StepApplication(const LaunchOptions& options, Engine& engine, PlatformBackend& backend,
                     long long& frame);
int FinishApplication(const LaunchOptions& options, Engine& engine, PlatformBackend& backend);

// Applies data dir, seed and language to the engine; used by RunApplication and by tests.
void ApplyLaunchOptions(const LaunchOptions& options, Engine& engine);

}  // namespace hc::engine
