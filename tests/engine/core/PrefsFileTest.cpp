/*
 * Puts damaged, odd or unreadable files where the preferences live and checks what Prefs loads,
 * logs, copies aside and writes back. A test writes the file first and then calls Reload, so that
 * the next read takes the new content instead of values already in memory. Copies of damaged files
 * are recognised by their name prefix, and counting them shows whether an original was kept. Save
 * is called after each damaged load, because that is when the original would be overwritten.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FileSystem.h"
#include "engine/core/Prefs.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc::engine;
namespace fs = std::filesystem;

struct PrefsFile : hc::testing::EngineTest {
  fs::path PrefsPath() const { return dataDir() / "prefs.json"; }
  // The temporary stream closes at the end of the statement, so the whole text is in the file
  // before Prefs reads it.
  void WritePrefs(const std::string& text) { std::ofstream(PrefsPath(), std::ios::binary) << text; }
  std::vector<fs::path> Kept() const {
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(dataDir()))
      if (entry.path().filename().string().rfind("prefs.json.damaged-", 0) == 0) kept.push_back(entry.path());
    return kept;
  }
  // Reads in binary mode so that the copy can be compared byte for byte.
  std::string Read(const fs::path& path) const {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

std::string Nested(int levels) {
  return std::string(levels, '[') + std::string(levels, ']');
}

// Regression: a prefs.json nested 100,000 levels deep was loaded whole and overflowed the stack
// when written back, so every start crashed until the player deleted the file; and a file that
// could not be read was overwritten at the next save without a copy.
TEST_F(PrefsFile, DamagedFilesKeepEveryReadableKeyAndACopyOfTheOriginal) {
  // The depth limit counts the outer object. With kMaxDepth at 32, Nested(31) inside the object
  // makes exactly 32 and is kept, while Nested(32) makes 33 and is dropped.
  const struct {
    const char* name;
    std::string text;
    std::vector<std::string> keys;  // the keys that survive, in the file written back
    bool copied;
  } cases[] = {
      {"a value nested far too deep",
       R"({"FirstSession":1,"deep":)" + Nested(100000) + R"(,"name":"Ann"})",
       {"FirstSession", "name"},
       true},
      {"a value just too deep",
       R"({"FirstSession":1,"deep":)" + Nested(Prefs::kMaxDepth) + "}",
       {"FirstSession"},
       true},
      {"a value at the limit",
       R"({"FirstSession":1,"deep":)" + Nested(Prefs::kMaxDepth - 1) + "}",
       {"FirstSession", "deep"},
       false},
      {"values of odd types",
       R"({"FirstSession":1,"list":[1,2],"flag":true,"none":null})",
       {"FirstSession", "flag", "list", "none"},
       false},
      {"not JSON", R"({"FirstSession":1,)", {}, true},
      {"not an object", "[1,2,3]", {}, true},
      {"an array nested far too deep", Nested(100000), {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the copies of earlier rows, so the count below belongs to this row alone.
    for (const auto& old : Kept()) fs::remove(old);
    WritePrefs(c.text);
    Prefs::Reload();
    Prefs::HasKey("FirstSession");  // the first read, as every start makes
    ASSERT_TRUE(Prefs::Save());
    const nlohmann::json saved = nlohmann::json::parse(Read(PrefsPath()));
    std::vector<std::string> keys;
    // The parsed object iterates in sorted key order, capitals first, which is why the expected
    // keys are listed that way.
    for (const auto& [key, value] : saved.items()) keys.push_back(key);
    EXPECT_EQ(keys, c.keys);
    const auto kept = Kept();
    // Must stop on a wrong count, since kept[0] is read next.
    ASSERT_EQ(kept.size(), c.copied ? 1u : 0u);
    if (c.copied) {
      EXPECT_EQ(Read(kept[0]), c.text) << "the copy is the original, byte for byte";
    }
  }
}

TEST_F(PrefsFile, ATooDeepValueIsNamedInTheLog) {
  WritePrefs(R"({"FirstSession":1,"deep":)" + Nested(100000) + "}");
  Prefs::Reload();
  EXPECT_EQ(Prefs::GetInt("FirstSession"), 1);
  EXPECT_FALSE(Prefs::HasKey("deep"));
  EXPECT_TRUE(
      logs.Contains(LogLevel::Error, "Preferences: 'deep' is nested more than 32 levels deep; dropped"));
}

TEST_F(PrefsFile, TheDamageIsCopiedOnceNotAtEveryStart) {
  WritePrefs(R"({"FirstSession":1,"deep":)" + Nested(1000) + "}");
  // The first round copies the damaged file and saves a readable one over it, so the two later
  // rounds find nothing to copy.
  for (int start = 0; start < 3; ++start) {
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("FirstSession"), 1);
    ASSERT_TRUE(Prefs::Save());  // the quit path, with nothing changed by the game
  }
  EXPECT_EQ(Kept().size(), 1u);
}

// Regression: a prefs.json that was a pipe blocked start-up; one that was huge was read whole.
TEST_F(PrefsFile, WhatCannotBeReadAtAllIsMovedAsideUnread) {
  const struct {
    const char* name;
    // A plain function pointer is enough because none of the lambdas captures anything.
    void (*make)(const fs::path&);
  } cases[] = {
      {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
      {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
      {"too large",
       [](const fs::path& p) {
         std::ofstream(p) << "{}";
         // Grows the file to one byte past the limit; a file of exactly kMaxFileBytes would not
         // test the refusal.
         fs::resize_file(p, Prefs::kMaxFileBytes + 1);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // remove_all is needed because what was moved aside may be a folder.
    for (const auto& old : Kept()) fs::remove_all(old);
    // Clears the file saved by the previous row, since making a pipe, a link or a folder would
    // fail or do nothing on a taken name.
    fs::remove(PrefsPath());
    c.make(PrefsPath());
    Prefs::Reload();
    // The fallback 7 differs from the 1 saved by the previous row, so a stale value would be
    // noticed.
    EXPECT_EQ(Prefs::GetInt("FirstSession", 7), 7);
    EXPECT_TRUE(
        logs.Contains(LogLevel::Error, "Preferences file is unreadable; starting with empty preferences"));
    EXPECT_EQ(Kept().size(), 1u);
    Prefs::SetInt("FirstSession", 1);
    ASSERT_TRUE(Prefs::Save());
    // Reads back from disk, which proves that the save made an ordinary file and did not write
    // into the pipe or folder.
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("FirstSession"), 1) << "the new file takes the old one's place";
  }
}

TEST_F(PrefsFile, NumbersAnIntOrAFloatCannotHoldReadAsTheFallback) {
  // 4294967296 is 2 to the power 32, so cutting it to 32 bits would give 0 and not the fallback
  // -1. 1e300 is far past the largest float, while 0.5 is exact in binary and can be compared
  // directly.
  WritePrefs(R"({"big":4294967296,"small":-4294967296,"huge":18446744073709551615,"max":2147483647,)"
             R"("far":1e300,"near":0.5})");
  Prefs::Reload();
  EXPECT_EQ(Prefs::GetInt("big", -1), -1);
  EXPECT_EQ(Prefs::GetInt("small", -1), -1);
  EXPECT_EQ(Prefs::GetInt("huge", -1), -1);
  // The largest int is still a valid value, so the range check must include it.
  EXPECT_EQ(Prefs::GetInt("max", -1), 2147483647);
  EXPECT_EQ(Prefs::GetFloat("far", -1.0f), -1.0f);
  EXPECT_EQ(Prefs::GetFloat("near", -1.0f), 0.5f);
}

// Regression: a text with broken UTF-8 made the save throw out of the quit path.
TEST_F(PrefsFile, BrokenUtf8InATextStillSaves) {
  // The byte 0xff never occurs in valid UTF-8, and nlohmann::json throws on such text when it is
  // dumped with its default settings.
  Prefs::SetString("name", "Ann\xff");
  Prefs::SetInt("FirstSession", 1);
  ASSERT_TRUE(Prefs::Save());
  Prefs::Reload();
  EXPECT_EQ(Prefs::GetInt("FirstSession"), 1);
  // Only the key is checked, not whether the text comes back unchanged.
  EXPECT_TRUE(Prefs::HasKey("name"));
}

}  // namespace
