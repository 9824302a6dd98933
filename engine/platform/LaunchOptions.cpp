#include "engine/platform/LaunchOptions.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>

#include <CLI/CLI.hpp>

namespace hc::engine {

int ParseLaunchOptions(int argc, char** argv, LaunchOptions& out) {
  CLI::App app{"Honeycomb: carve the figure out of a honeycomb cookie.", "honeycomb"};
  app.add_flag("--headless", out.headless, "Run without a window, renderer or sound device");
  app.add_option("--data-dir", out.dataDir, "Folder for the save file and preferences");
  std::uint32_t seed = 0;
  auto* seedOption = app.add_option("--seed", seed, "Seed of the random generator");
  app.add_option("--language", out.language, "Device language code (en, ru, zh, ja, de, pt)");
  app.add_option("--frames", out.frames, "Run this many frames, then quit")->check(CLI::NonNegativeNumber);
  app.add_option("--script", out.script, "Input script: pointer, keys, buttons, waits, screenshots")
      ->check(CLI::ExistingFile);
  app.add_option("--screenshot", out.screenshot, "Write the last drawn frame to this PNG file");
  app.add_option("--scene", out.scene, "Start at this registered scene");
  app.add_option("--autoplay", out.autoplay, "Play this many main-mode levels by itself, then quit")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--games-service", out.gamesService, "Games service sign-in: on (default) or off")
      ->transform(CLI::CheckedTransformer(std::map<std::string, bool>{{"on", true}, {"off", false}}));
  app.add_option("--width", out.width, "Window width in pixels")->check(CLI::Range(120, 8192));
  app.add_option("--height", out.height, "Window height in pixels")->check(CLI::Range(120, 8192));
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::fputs(app.help().c_str(), stdout);
    return 0;
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "honeycomb: %s\n", e.what());
    return 2;
  }
  if (seedOption->count() > 0) out.seed = seed;
  return -1;
}

std::string SystemLocaleLanguage() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    std::string code;
    for (const char* p = value; *p && std::isalpha(static_cast<unsigned char>(*p)) && code.size() < 3; ++p)
      code += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    if (code == "c" || code == "posix" || code.size() < 2) continue;
    return code;
  }
  return "en";
}

}  // namespace hc::engine
