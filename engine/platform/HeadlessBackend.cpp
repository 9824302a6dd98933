#include "engine/platform/HeadlessBackend.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/LaunchOptions.h"

namespace hc::engine {

bool HeadlessBackend::Init(const LaunchOptions& options, Engine& engine, std::string& /*error*/) {
  engine.App().headless = true;
  if (!options.screenshot.empty())
    Log::Warning("--screenshot needs a window; nothing is drawn with --headless");
  return true;
}

void HeadlessBackend::Shutdown(Engine& /*engine*/) {}

}  // namespace hc::engine
