#include "engine/platform/HeadlessBackend.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/platform/LaunchOptions.h"

namespace hc::engine {

bool HeadlessBackend::Init(const LaunchOptions& options, Engine& engine, std::string& /*error*/) {
  engine.App().headless = true;
  if (!options.screenshot.empty())
    Log::Warning("--screenshot needs a window; nothing is drawn with --headless");
  // A script written for the window still runs headless: its screenshots are skipped, not errors.
  InputScript::RegisterCommand("screenshot", [](const std::vector<std::string>& args) {
    if (args.size() != 1 || args[0].empty()) return false;
    Log::Info("Headless run: script screenshot " + args[0] + " skipped");
    return true;
  });
  return true;
}

void HeadlessBackend::Shutdown(Engine& /*engine*/) {
  InputScript::UnregisterCommand("screenshot");
}

}  // namespace hc::engine
