#pragma once
// The executable's run: owns the engine and the backend until the game is over. On the desktop
// that is RunApplication's loop, with the two torn down afterwards in the order main always used,
// the engine before the window it drew into. In the browser the page drives the frames, one call
// per animation frame long after main returned, so the two cannot live on main's stack.
#include <memory>

#include "engine/platform/AppRunner.h"

namespace hc::engine {

class Engine;
class PlatformBackend;
struct LaunchOptions;

// Returns the exit code; in the browser 0 once the first scene is loaded and the page drives the
// frames (an early failure still returns its code).
int RunMainLoop(const LaunchOptions& options, std::unique_ptr<Engine> engine,
                std::unique_ptr<PlatformBackend> backend, const StartGate& gate = {});

}  // namespace hc::engine
