#pragma once
// Runs the game: applies the launch options, loads the first scene and drives frames until quit
// (window closed, Application::Quit, or --frames reached), then runs the quit path.
#include <memory>

namespace hc::engine {

class Engine;
class PlatformBackend;
struct LaunchOptions;

// Returns the process exit code.
int RunApplication(const LaunchOptions& options, Engine& engine, PlatformBackend& backend);

// RunApplication in its three parts, for a loop driven from outside (the browser's):
// StartApplication applies the options, starts the backend and loads the first scene, and returns
// -1 to go on or the exit code to end with; StepApplication runs one frame, false once the run is
// over (quit asked for, or --frames reached); FinishApplication runs the quit path and shuts the
// backend down.
int StartApplication(const LaunchOptions& options, Engine& engine, PlatformBackend& backend);
bool StepApplication(const LaunchOptions& options, Engine& engine, PlatformBackend& backend,
                     long long& frame);
void FinishApplication(Engine& engine, PlatformBackend& backend);

// Applies data dir, seed and language to the engine; used by RunApplication and by tests.
void ApplyLaunchOptions(const LaunchOptions& options, Engine& engine);

}  // namespace hc::engine
