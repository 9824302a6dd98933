#pragma once
// The executable's command line. Every tool and test can rely on these options.
#include <cstdint>
#include <optional>
#include <string>

namespace hc::engine {

struct LaunchOptions {
  bool headless = false;
  std::string dataDir;  // empty: the default persistent data directory
  std::optional<std::uint32_t> seed;
  std::string language;    // empty: from the system locale
  long long frames = -1;   // run this many frames, then quit; -1 runs until quit
  std::string script;      // input script to drive pointer, keys and buttons
  std::string record;      // write the session's input as a script to this file
  std::string screenshot;  // PNG of the last drawn frame, written when the run ends
  std::string scene;       // start at this registered scene instead of build index 0
  int autoplay = -1;       // play this many main-mode levels with the built-in carver, then quit
  std::string report;      // the economy report (CSV and chart) of the levels played goes into this folder
  std::string frameStats;  // CPU milliseconds of each frame, one a line, written when the run ends
  // --games-service off: signing in to the games service fails
  bool gamesService = true;
  // --ads offline|unfilled|off: the offline ad network serves house ads, fails every load, or
  // never starts
  std::string ads = "offline";
  bool verbose = false;  // print every log line, whatever the configuration says
  int width = 540;
  int height = 960;
};

// Parses argv. Returns -1 to go on, or the exit code to end with at once: 0 after --help, 2 after a
// bad option (one line on stderr naming it). A language the game does not know is warned about in
// one line and left empty, so the system language is used.
int ParseLaunchOptions(int argc, char** argv, LaunchOptions& out);

// Device language as a two-letter code from LC_ALL / LC_MESSAGES / LANG ("ru_RU.UTF-8" -> "ru").
std::string SystemLocaleLanguage();

}  // namespace hc::engine
