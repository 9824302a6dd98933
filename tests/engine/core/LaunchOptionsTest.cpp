/*
 * Feeds argument lists to ParseLaunchOptions and checks the return code, the filled options and
 * the text on stderr together. Parse does the call and gathers all three, so the tests only
 * compare. In these cases -1 means the launch goes on, 0 follows a request for help and 2 follows
 * a refused option. A bad language is the milder case: it warns, but the launch goes on.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/LaunchOptions.h"

namespace {
using hc::engine::LaunchOptions;
using hc::engine::ParseLaunchOptions;

struct Parsed {
  int code;
  LaunchOptions options;
  std::string errors;  // what went to stderr
};

// Takes the strings by value because the parser wants writable char pointers, and this copy owns
// the characters until the call returns.
Parsed Parse(std::vector<std::string> args) {
  // The program name goes in before any pointer is taken, since inserting at the front moves the
  // strings and would leave earlier pointers dangling.
  args.insert(args.begin(), "honeycomb");
  std::vector<char*> argv;
  // The loop variable must be a reference: a pointer into a per-step copy would be dead by the
  // time of the call.
  for (std::string& a : args) argv.push_back(a.data());
  Parsed p;
  ::testing::internal::CaptureStderr();
  p.code = ParseLaunchOptions(static_cast<int>(argv.size()), argv.data(), p.options);
  p.errors = ::testing::internal::GetCapturedStderr();
  return p;
}

// Counts newline characters, so a message without a final newline counts as zero lines and fails a
// check for one.
int Lines(const std::string& text) {
  int n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

// Regression: an empty --data-dir silently meant the home folder, and numbers that do not fit
// (hexadecimal, past the type's range) were wrapped or saturated instead of refused.
TEST(LaunchOptions, AbsurdValuesNameTheirOptionAndExit2) {
  // Several rows lie one step outside an accepted range, such as 119 for a width that may be 120.
  // Others are numbers in a form that is refused even when the value would fit: 0x10, 1e3 or a
  // leading space.
  const std::vector<std::vector<std::string>> bad = {
      {"--data-dir", ""},
      {"--scene", ""},
      {"--screenshot", ""},
      {"--frames", "-1"},
      {"--frames", "1e300"},
      {"--frames", "99999999999999999999"},
      {"--frames", "1000000000001"},
      {"--frames", "0x10"},
      {"--frames", "1.5"},
      {"--frames", "nan"},
      {"--frames", " 5"},
      {"--autoplay", "-3"},
      {"--autoplay", "1000001"},
      {"--autoplay", "2147483648"},
      {"--width", "119"},
      {"--width", "8193"},
      {"--height", "1e300"},
      {"--height", "0x200"},
      {"--seed", "-1"},
      {"--seed", "4294967296"},
      {"--seed", "1e3"},
  };
  for (const auto& args : bad) {
    const Parsed p = Parse(args);
    const std::string shown = args[0] + " '" + args[1] + "'";
    EXPECT_EQ(p.code, 2) << shown;
    EXPECT_EQ(Lines(p.errors), 1) << shown << ": " << p.errors;
    EXPECT_NE(p.errors.find(args[0]), std::string::npos) << shown << ": " << p.errors;
  }
}

TEST(LaunchOptions, SensibleNumbersAreTakenAsGiven) {
  // Edge values that must still pass: one more frame, one less in width or one more in seed is
  // refused in the table above.
  const Parsed p = Parse({"--frames", "1000000000000", "--autoplay", "0", "--width", "120", "--height",
                          "8192", "--seed", "4294967295", "--data-dir", "d"});
  // Stops here on failure, as the option values mean little after a refused parse.
  ASSERT_EQ(p.code, -1) << p.errors;
  EXPECT_EQ(p.options.frames, 1000000000000);
  EXPECT_EQ(p.options.autoplay, 0);
  EXPECT_EQ(p.options.width, 120);
  EXPECT_EQ(p.options.height, 8192);
  EXPECT_EQ(p.options.seed, 4294967295u);
  EXPECT_EQ(p.options.dataDir, "d");
  EXPECT_TRUE(p.errors.empty());
}

// Regression: any --language was taken silently, so a typo ran the game in the fallback language
// with nothing said.
TEST(LaunchOptions, AnUnknownLanguageIsWarnedAboutAndTheSystemOneUsed) {
  // Case does not matter, and a region or encoding may follow the two-letter code, but three
  // letters or a stray sign after it make the language unknown.
  const struct {
    std::string given;
    bool known;
  } cases[] = {
      {"en", true},          {"ru", true},
      {"zh", true},          {"ja", true},
      {"de", true},          {"pt", true},
      {"RU", true},          {"pt-BR", true},
      {"ru_RU.UTF-8", true}, {"xx", false},
      {"", false},           {"rus", false},
      {"en!", false},        {std::string(5000, 'e'), false},
  };
  for (const auto& c : cases) {
    // The --frames after the language shows that parsing carries on past a bad one.
    const Parsed p = Parse({"--language", c.given, "--frames", "1"});
    EXPECT_EQ(p.code, -1) << c.given;
    EXPECT_EQ(p.options.frames, 1) << c.given;
    if (c.known) {
      // The text is stored as typed, so "RU" stays "RU" and is not reduced to a plain code.
      EXPECT_EQ(p.options.language, c.given);
      EXPECT_TRUE(p.errors.empty()) << p.errors;
    } else {
      EXPECT_EQ(p.options.language, "") << c.given;
      EXPECT_EQ(Lines(p.errors), 1) << p.errors;
      // rfind from position 0 can match only at the start, so this is a prefix check.
      EXPECT_EQ(p.errors.rfind("honeycomb: --language: ", 0), 0u) << p.errors;
      EXPECT_LT(p.errors.size(), 200u) << "an absurd value is not echoed whole";
    }
  }
}

TEST(LaunchOptions, HelpAndUnknownOptionsKeepTheirExitCodes) {
  ::testing::internal::CaptureStdout();
  // Parse captures only stderr, so stdout has to be captured around it to see the help text.
  EXPECT_EQ(Parse({"--help"}).code, 0);
  EXPECT_NE(::testing::internal::GetCapturedStdout().find("--data-dir"), std::string::npos);
  const Parsed unknown = Parse({"--no-such-option"});
  EXPECT_EQ(unknown.code, 2);
  EXPECT_NE(unknown.errors.find("--no-such-option"), std::string::npos);
}

}  // namespace
