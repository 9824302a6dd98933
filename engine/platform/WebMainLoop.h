#pragma once
// The browser's run loop: the page calls one frame per animation frame (requestAnimationFrame, so
// the browser paces it and a hidden tab costs nothing). The engine and backend live here from the
// first scene until the game quits; then the quit path runs, both are torn down and the page is
// told (Module.onHoneycombQuit(0); a game that cannot start calls it with its exit code).
//
// For the page and its tests: Module.honeycombFrames counts the frames drawn, and the first one
// also sets Module.honeycombFirstFrame and logs "First frame drawn".
#include <memory>

#include "engine/platform/AppRunner.h"

namespace hc::engine {

class Engine;
class PlatformBackend;
struct LaunchOptions;

int RunWebMainLoop(const LaunchOptions& options, std::unique_ptr<Engine> engine,
                   std::unique_ptr<PlatformBackend> backend, const StartGate& gate);

}  // namespace hc::engine
