/*
 * Covers what the engine keeps on disk and reads back: preferences, atomic file writes and JSON
 * config assets, with the random number ranges tested alongside. The storage tests share a fixture
 * that gives them a data folder, a captured log and a way to restart the engine. Several plant a
 * damaged or odd file and then reload, to check that the engine falls back to defaults and stays
 * usable. Hooks and the content folder are global settings, so the tests that change them set them
 * back.
 */
#include <fstream>
#include <vector>

#include "engine/core/FileSystem.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc::engine;

struct Storage : hc::testing::EngineTest {};

TEST_F(Storage, PrefsSurviveARestartThroughTheQuitPath) {
  Prefs::SetInt("FirstSession", 1);
  Prefs::SetFloat("volume", 0.25f);
  Prefs::SetString("LastReward", "2026-12-23");
  // Nothing here calls Prefs::Save, so the values read after the restart must have been written on
  // the way out.
  engine().Quit();
  Restart();
  EXPECT_EQ(Prefs::GetInt("FirstSession"), 1);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("volume"), 0.25f);
  EXPECT_EQ(Prefs::GetString("LastReward"), "2026-12-23");
  EXPECT_EQ(Prefs::GetInt("LastReward", -3), -3) << "a key read as another type gives the fallback";
  Prefs::DeleteKey("volume");
  EXPECT_FALSE(Prefs::HasKey("volume"));
  Prefs::DeleteAll();
  EXPECT_FALSE(Prefs::HasKey("FirstSession"));
}

TEST_F(Storage, AWriteInterruptedBeforeTheRenameLeavesTheOldFileIntact) {
  const auto path = dataDir() / "MainProfile.json";
  ASSERT_TRUE(FileSystem::WriteFileAtomic(path, "old contents"));
  // Returning false stands in for a process that dies after writing the new data but before the
  // rename puts it in place.
  FileSystem::SetBeforeRenameHookForTests([] { return false; });
  EXPECT_FALSE(FileSystem::WriteFileAtomic(path, "new contents that never land"));
  // The hook is global; left in place it would make the later writes fail too.
  FileSystem::SetBeforeRenameHookForTests(nullptr);
  EXPECT_EQ(FileSystem::ReadFile(path).value(), "old contents");
  int files = 0;
  // Each regular file adds 1, so the expected 1 is MainProfile.json itself.
  for (auto& entry : std::filesystem::directory_iterator(dataDir())) files += entry.is_regular_file();
  EXPECT_EQ(files, 1) << "no temporary file is left behind";
}

// The browser build persists its storage from this hook, so it must see every write that landed
// and none that did not.
TEST_F(Storage, TheAfterWriteHookSeesEachCompletedWriteOnly) {
  std::vector<std::filesystem::path> seen;
  // The hook refers to the local list, so it has to be removed before the test returns.
  FileSystem::SetAfterWriteHook([&](const std::filesystem::path& p) { seen.push_back(p); });
  const auto path = dataDir() / "MainProfile.json";
  ASSERT_TRUE(FileSystem::WriteFileAtomic(path, "first"));
  FileSystem::SetBeforeRenameHookForTests([] { return false; });
  EXPECT_FALSE(FileSystem::WriteFileAtomic(path, "never lands"));
  FileSystem::SetBeforeRenameHookForTests(nullptr);
  // Puts a regular file where the next path needs a folder, so that write fails on opening,
  // earlier than the rename.
  ASSERT_TRUE(FileSystem::WriteFileAtomic(dataDir() / "blocker", "a file, not a folder"));
  // Writing the blocker succeeded and was reported; its entry is removed to leave only writes to
  // the path under test.
  seen.pop_back();
  EXPECT_FALSE(FileSystem::WriteFileAtomic(dataDir() / "blocker" / "x", "cannot open"));
  ASSERT_TRUE(FileSystem::WriteFileAtomic(path, "second"));
  FileSystem::SetAfterWriteHook(nullptr);
  ASSERT_TRUE(FileSystem::WriteFileAtomic(path, "third"));
  // The two entries are "first" and "second"; "third" came after the hook was removed.
  EXPECT_EQ(seen, (std::vector<std::filesystem::path>{path, path}));
}

TEST_F(Storage, UnreadablePrefsFileStartsEmptyAndSaysSo) {
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // Reload opens the file.
  std::ofstream(dataDir() / "prefs.json") << "{not json";
  Prefs::Reload();
  EXPECT_EQ(Prefs::GetInt("FirstSession", 5), 5);
  EXPECT_TRUE(logs.Contains("Preferences file is unreadable; starting with empty preferences"));
}

// Saving such a file used to recurse once per level and overflow the stack at start-up.
TEST_F(Storage, PrefsNestedThousandsDeepLoseTheDeepKeyAndStillSave) {
  const int depth = 150000;
  std::ofstream(dataDir() / "prefs.json")
      << R"({"Quality":)" << std::string(depth, '[') << std::string(depth, ']') << "}";
  Prefs::Reload();
  EXPECT_FALSE(Prefs::HasKey("Quality"));
  Prefs::SetInt("FirstSession", 1);
  // Saving and loading again shows that the file is usable once more, not just that loading got
  // through.
  EXPECT_TRUE(Prefs::Save());
  Prefs::Reload();
  EXPECT_EQ(Prefs::GetInt("FirstSession"), 1);
}

TEST_F(Storage, PrefsNestedAFewLevelsStillLoad) {
  // Guards the other side of the depth limit: modest nesting must not cost a key.
  std::ofstream(dataDir() / "prefs.json") << R"({"Quality":2,"Other":[[[{"x":[1]}]]]})";
  Prefs::Reload();
  EXPECT_EQ(Prefs::GetInt("Quality"), 2);
  EXPECT_TRUE(Prefs::HasKey("Other"));
}

struct Sample {
  int count = 3;
  std::string label = "default";
  bool flag = true;
};
// ReadField leaves its target untouched when the key is missing or has another type, so the
// initialisers in Sample serve as the defaults. Here "seven" is no integer and count stays 3.
void FromJson(const nlohmann::json& j, Sample& s) {
  ReadField(j, "count", s.count);
  ReadField(j, "label", s.label);
  ReadField(j, "flag", s.flag);
}

TEST_F(Storage, ConfigAssetsKeepDefaultsForMissingOrMistypedFields) {
  auto content = hc::testing::MakeTempDir("hc-content");
  FileSystem::SetContentDir(content);
  std::ofstream(content / "Sample.json") << R"({"count": "seven", "label": "given"})";
  std::ofstream(content / "Broken.json") << "[1,";
  auto sample = Resources::Load<Sample>("Sample");
  ASSERT_TRUE(sample);
  EXPECT_EQ(sample->count, 3);
  EXPECT_EQ(sample->label, "given");
  EXPECT_TRUE(sample->flag);
  // A file that cannot be parsed gives no object at all, unlike a single bad field, which only
  // falls back to its default.
  EXPECT_FALSE(Resources::Load<Sample>("Broken"));
  EXPECT_FALSE(Resources::Load<Sample>("Missing"));
  EXPECT_TRUE(logs.Contains("Resource not found: Missing"));
  EXPECT_TRUE(logs.Contains("Resource is not valid JSON: Broken"));
  // Points the global content folder back at the test content, away from this test's temporary
  // one.
  FileSystem::SetContentDir(HC_TEST_CONTENT_DIR);
}

TEST(RandomRanges, IntegerTopIsExclusiveFloatTopIsInclusive) {
  Random::Seed(7);
  bool sawMin = false, sawTopMinusOne = false;
  for (int i = 0; i < 2000; ++i) {
    // The integer form can return 2, 3 or 4; over 2000 draws both ends have to turn up.
    const int v = Random::Range(2, 5);
    ASSERT_GE(v, 2);
    ASSERT_LT(v, 5);
    sawMin |= v == 2;
    sawTopMinusOne |= v == 4;
    const float f = Random::Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
    const float u = Random::Value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
  }
  EXPECT_TRUE(sawMin && sawTopMinusOne);
  EXPECT_EQ(Random::Range(5, 5), 5);
  // An empty or reversed integer range gives back its first argument, so callers need no check of
  // their own.
  EXPECT_EQ(Random::Range(5, 1), 5);
  EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomRanges, SameSeedSameSequence) {
  Random::Seed(99);
  std::vector<int> a, b;
  for (int i = 0; i < 20; ++i) a.push_back(Random::Range(0, 1000));
  Random::Seed(99);
  for (int i = 0; i < 20; ++i) b.push_back(Random::Range(0, 1000));
  EXPECT_EQ(a, b);
}

}  // namespace
