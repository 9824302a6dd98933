/*
 * Picks the loop at compile time: the browser build hands both objects over to RunWebMainLoop,
 * other builds run to the end here.
 */
#include "engine/platform/MainLoop.h"

#include "engine/core/Engine.h"
#include "engine/platform/AppRunner.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/PlatformBackend.h"

#ifdef __EMSCRIPTEN__
#include "engine/platform/WebMainLoop.h"
#endif

namespace hc::engine {

int RunMainLoop(const LaunchOptions& options, std::unique_ptr<Engine> engine,
                std::unique_ptr<PlatformBackend> backend, const StartGate& gate) {
#ifdef __EMSCRIPTEN__
  return RunWebMainLoop(options, std::move(engine), std::move(backend), gate);
#else
  const int code = RunApplication(options, *engine, *backend, gate);
  // Reset explicitly, so the order does not hang on how the parameters are destroyed.
  engine.reset();
  backend.reset();
  return code;
#endif
}

}  // namespace hc::engine
