/*
 * Turns argv into a LaunchOptions and derives a device language from the environment. Options
 * other than the seed are bound directly to fields of the caller's struct, and the checks attached
 * to them judge the raw text while CLI11 parses, ahead of the conversion to a number. The seed and
 * the language need to know whether they were given at all, so they are settled after a successful
 * parse. Help and errors are printed here, and a result of 0 or more tells the caller to stop; by
 * then some fields may already have been written.
 */
#include "engine/platform/LaunchOptions.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <system_error>

#include <CLI/CLI.hpp>

namespace hc::engine {
namespace {

// The help text of --language and the warning in ParseLaunchOptions spell out the same codes, so a
// new language has to be added there too.
constexpr const char* kLanguages[] = {"en", "ru", "zh", "ja", "de", "pt"};
constexpr long long kMaxFrames = 1'000'000'000'000;  // beyond half a millennium at 60 frames a second
constexpr long long kMaxAutoplayLevels = 1'000'000;
// The largest 32-bit unsigned value, so text that passes the check fits the std::uint32_t it is
// parsed into.
constexpr long long kMaxSeed = 4'294'967'295;

// The value as it may be echoed in one line of the terminal.
std::string Printable(const std::string& text) {
  constexpr std::size_t kShown = 24;
  std::string out;
  // isprint is undefined for negative values other than EOF, and a plain char may be negative,
  // hence the cast.
  for (char c : text.substr(0, kShown)) out += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
  if (text.size() > kShown) out += "...";
  return out;
}

// A plain decimal whole number within [lo, hi]. Checked on the text, before it becomes a number:
// the parser alone would take hexadecimal and saturate or wrap what does not fit.
CLI::Validator WholeIn(long long lo, long long hi) {
  // Built once and captured by value, because the validator outlives this call.
  const std::string range = std::to_string(lo) + " to " + std::to_string(hi);
  return CLI::Validator(
      [lo, hi, range](std::string& text) -> std::string {
        long long value = 0;
        const char* end = text.data() + text.size();
        const auto [stop, ec] = std::from_chars(text.data(), end, value);
        // Stopping short of the end rejects trailing characters: "0x10" parses as 0 and stops at
        // the x. A number too big for long long is reported through ec.
        if (text.empty() || ec != std::errc() || stop != end || value < lo || value > hi)
          return "'" + Printable(text) + "' is not a whole number from " + range;
        // An empty string is how a CLI11 validator accepts the value.
        return {};
      },
      "[" + std::to_string(lo) + ", " + std::to_string(hi) + "]");
}

const CLI::Validator kNotEmpty(
    [](std::string& text) -> std::string { return text.empty() ? "must not be empty" : ""; }, "NOT EMPTY");

// Only the language counts, not the region or the encoding ("pt-BR", "ru_RU.UTF-8", "DE").
bool KnownLanguage(const std::string& code) {
  // "pt-BR" is cut at the dash to "pt" and matches; an empty code matches nothing.
  std::string language;
  for (char c : code) {
    if (c == '-' || c == '_' || c == '.') break;
    language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  for (const char* known : kLanguages)
    if (language == known) return true;
  return false;
}

}  // namespace

int ParseLaunchOptions(int argc, char** argv, LaunchOptions& out) {
  CLI::App app{"Honeycomb: carve the figure out of a honeycomb cookie.", "honeycomb"};
  app.add_flag("--headless", out.headless, "Run without a window, renderer or sound device");
  app.add_option("--data-dir", out.dataDir, "Folder for the save file and preferences")->check(kNotEmpty);
  // Parsed into a plain number first; the option's count then tells an explicit --seed 0 from no
  // seed.
  std::uint32_t seed = 0;
  auto* seedOption =
      app.add_option("--seed", seed, "Seed of the random generator")->check(WholeIn(0, kMaxSeed));
  auto* languageOption =
      app.add_option("--language", out.language, "Device language code (en, ru, zh, ja, de, pt)");
  app.add_option("--frames", out.frames, "Run this many frames, then quit")->check(WholeIn(0, kMaxFrames));
  app.add_option("--script", out.script, "Input script: pointer, keys, buttons, waits, screenshots")
      ->check(CLI::ExistingFile);
  app.add_option("--record", out.record, "Write this session's input to a script file that --script replays")
      ->check(kNotEmpty);
  app.add_option("--screenshot", out.screenshot, "Write the last drawn frame to this PNG file")
      ->check(kNotEmpty);
  app.add_option("--scene", out.scene, "Start at this registered scene")->check(kNotEmpty);
  app.add_option("--autoplay", out.autoplay, "Play this many main-mode levels by itself, then quit")
      ->check(WholeIn(0, kMaxAutoplayLevels));
  app.add_option("--report", out.report,
                 "Write what each level paid to economy.csv and economy.png in this folder")
      ->check(kNotEmpty);
  app.add_option("--frame-stats", out.frameStats, "Write each frame's CPU milliseconds to this file")
      ->check(kNotEmpty);
  app.add_option("--games-service", out.gamesService, "Games service sign-in: on (default) or off")
      ->transform(CLI::CheckedTransformer(std::map<std::string, bool>{{"on", true}, {"off", false}}));
  app.add_option("--ads", out.ads,
                 "Ad network: offline (house ads, default), unfilled (no ad ever loads) or off")
      ->check(CLI::IsMember({"offline", "unfilled", "off"}));
  app.add_flag("--verbose", out.verbose, "Print every log line (release builds print warnings and errors)");
  app.add_option("--width", out.width, "Window width in pixels")->check(WholeIn(120, 8192));
  app.add_option("--height", out.height, "Window height in pixels")->check(WholeIn(120, 8192));
  try {
    // CallForHelp derives from ParseError, so it must be caught first, or --help would end as an
    // error with code 2.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::fputs(app.help().c_str(), stdout);
    return 0;
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "honeycomb: %s\n", e.what());
    return 2;
  }
  if (seedOption->count() > 0) out.seed = seed;
  // A language the game has no texts for still lets it start, in the language it would pick anyway.
  if (languageOption->count() > 0 && !KnownLanguage(out.language)) {
    std::fprintf(
        stderr,
        "honeycomb: --language: '%s' is not one of en, ru, zh, ja, de, pt; using the system language\n",
        Printable(out.language).c_str());
    // Empty makes ApplyLaunchOptions ask SystemLocaleLanguage. A known code is kept as typed,
    // region included.
    out.language.clear();
  }
  return -1;
}

std::string SystemLocaleLanguage() {
  // The first variable that yields a code wins. With LC_ALL=C.UTF-8 and LANG=ru_RU.UTF-8, the
  // first gives "c" and is passed over, and LANG gives "ru".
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
