#ifdef __EMSCRIPTEN__
#include "engine/platform/WebMainLoop.h"

#include <emscripten.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/AppRunner.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/platform/WebStorage.h"

namespace hc::engine {
namespace {

struct WebRun {
  LaunchOptions options;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<PlatformBackend> backend;
  long long frame = 0;

  ~WebRun() {
    engine.reset();
    backend.reset();
  }
};

// The page shows why nothing moves any more: the game ended, or could not start (`code`).
void TellPageTheGameEnded(int code) {
  EM_ASM(
      {
        if (Module['onHoneycombQuit']) Module['onHoneycombQuit']($0);
      },
      code);
}

void RunOneFrame(void* arg) {
  auto* run = static_cast<WebRun*>(arg);
  if (StepApplication(run->options, *run->engine, *run->backend, run->frame)) {
    if (run->frame == 1) {
      Log::Info("First frame drawn");
      EM_ASM(Module['honeycombFirstFrame'] = true;);
    }
    EM_ASM({ Module['honeycombFrames'] = $0; }, static_cast<double>(run->frame));
    return;
  }
  emscripten_cancel_main_loop();
  const int code = FinishApplication(run->options, *run->engine, *run->backend);
  delete run;
  TellPageTheGameEnded(code);
}

}  // namespace

int RunWebMainLoop(const LaunchOptions& options, std::unique_ptr<Engine> engine,
                   std::unique_ptr<PlatformBackend> backend, const StartGate& gate) {
  WebStorage::Install();
  auto run = std::make_unique<WebRun>();
  run->options = options;
  run->engine = std::move(engine);
  run->backend = std::move(backend);
  if (const int code = StartApplication(run->options, *run->engine, *run->backend, gate); code >= 0) {
    TellPageTheGameEnded(code);
    return code;
  }
  // fps 0: paced by requestAnimationFrame. No simulated infinite loop: main returns normally and
  // the run, owned by the loop from here on, is what keeps the game alive.
  emscripten_set_main_loop_arg(RunOneFrame, run.release(), 0, false);
  return 0;
}

}  // namespace hc::engine
#endif
