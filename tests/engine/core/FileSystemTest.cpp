/*
 * Tries FileSystem against real files in the fixture's data folder: bounded reads, clearing of
 * leftover temporaries, the memory of a failed write, the write probe and the choice of side
 * names. Most starting files are made with plain streams and system calls, so the set-up does not
 * lean on the code under test. Results are judged by what is on disk, what is returned and what is
 * logged.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/core/FileSystem.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc::engine;
namespace fs = std::filesystem;

struct FileSystemTest : hc::testing::EngineTest {
  fs::path Write(const std::string& name, const std::string& text) {
    std::ofstream(dataDir() / name, std::ios::binary) << text;
    return dataDir() / name;
  }
  // Folders are listed too, so comparing with the full expected set also catches one that was
  // wrongly removed.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dataDir()))
      names.insert(entry.path().filename().string());
    return names;
  }
};

// A pid no process has: a child that has been reaped.
pid_t GonePid() {
  const pid_t child = ::fork();
  // _exit skips the exit handlers and stream flushing that the child copied from the test process.
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  // Until it is reaped, an exited child keeps its pid and still looks alive to a signal check, so
  // the wait has to come first. The system may hand the number out again later.
  return child;
}

// Regression: ReadFile read whatever was under the name to its end before anything was checked, so
// a profile that was /dev/zero filled the memory and a pipe blocked start-up for good.
TEST_F(FileSystemTest, ReadFileRefusesWhatIsNotASmallRegularFileBeforeReadingIt) {
  ASSERT_EQ(::mkfifo((dataDir() / "pipe").c_str(), 0644), 0);
  // What counts is the type of the link's target, while the log line names the link itself.
  fs::create_symlink("/dev/zero", dataDir() / "zero-link");
  fs::create_directory(dataDir() / "folder");
  Write("eleven", "01234567890");
  const struct {
    fs::path path;
    std::size_t maxBytes;
    const char* reason;
  } cases[] = {
      {"/dev/zero", FileSystem::kDefaultMaxReadBytes, "it is a character device, not a regular file"},
      {dataDir() / "zero-link", FileSystem::kDefaultMaxReadBytes,
       "it is a character device, not a regular file"},
      {dataDir() / "pipe", FileSystem::kDefaultMaxReadBytes, "it is a pipe, not a regular file"},
      {dataDir() / "folder", FileSystem::kDefaultMaxReadBytes, "it is a folder, not a regular file"},
      {dataDir() / "eleven", 10, "11 bytes, more than the 10 allowed"},
  };
  for (const auto& c : cases) {
    logs.Clear();
    EXPECT_FALSE(FileSystem::ReadFile(c.path, c.maxBytes)) << c.path;
    ASSERT_EQ(logs.Entries().size(), 1u) << c.path;
    EXPECT_EQ(logs.Entries()[0].text, "Couldn't read " + c.path.string() + ": " + c.reason);
  }
}

TEST_F(FileSystemTest, ReadFileReadsUpToTheLimitAndIsQuietAboutAMissingFile) {
  // The length is passed because the text ends in a zero byte, which a plain C string would drop;
  // the read must give back all 11 bytes.
  const auto path = Write("eleven", std::string("0123456789\0", 11));
  // The limit is inclusive: 11 bytes pass with 11 and are refused with 10 in the test above.
  EXPECT_EQ(FileSystem::ReadFile(path, 11).value_or(""), std::string("0123456789\0", 11));
  EXPECT_EQ(FileSystem::ReadFile(path).value_or("").size(), 11u);
  // The "?" fallback tells an empty file, which reads as "", from a failed read.
  EXPECT_EQ(FileSystem::ReadFile(Write("empty", "")).value_or("?"), "");
  EXPECT_FALSE(FileSystem::ReadFile(dataDir() / "missing"));
  EXPECT_FALSE(FileSystem::ReadFile(dataDir() / "eleven" / "below")) << "below a file is missing too";
  EXPECT_TRUE(logs.Entries().empty());
}

// Regression: a kill during a save left "<file>.tmp-<pid>" in the data folder for good.
TEST_F(FileSystemTest, StaleTemporariesGoAndEverythingElseStays) {
  const std::string gone = std::to_string(GonePid());
  const std::string ours = std::to_string(::getpid());
  const std::string living = std::to_string(::getppid());  // another process that is still running
  const struct {
    std::string name;
    bool removed;
  } cases[] = {
      {"MainProfile.json.tmp-" + gone, true},
      {"prefs.json.tmp-" + ours, true},  // an earlier process with our number; we wrote nothing yet
      {".write-probe.tmp-" + gone, true},
      {"MainProfile.json.tmp-" + living, false},  // a second copy of the game saving right now
      {"MainProfile.json", false},
      {"MainProfile.json.damaged-20260101-120000", false},
      {"notes.tmp-draft", false},
      {"notes.tmp-", false},
      {".tmp-" + gone, false},
      {"MainProfile.json.tmp-" + gone + "x", false},
  };
  for (const auto& c : cases) Write(c.name, "x");
  // The name fits the pattern and the pid is gone, yet this stays because it is a folder.
  fs::create_directory(dataDir() / ("folder.tmp-" + gone));
  std::set<std::string> expected = {"folder.tmp-" + gone};
  for (const auto& c : cases)
    if (!c.removed) expected.insert(c.name);
  // Three of the ten files go; the other seven and the folder make the eight names expected next.
  EXPECT_EQ(FileSystem::RemoveStaleTemporaries(dataDir()), 3);
  EXPECT_EQ(Names(), expected);
  EXPECT_TRUE(logs.Contains("Removed " + (dataDir() / ("MainProfile.json.tmp-" + gone)).string() +
                            ", left by a save that never finished"));
  EXPECT_EQ(FileSystem::RemoveStaleTemporaries(dataDir() / "missing"), 0);
}

TEST_F(FileSystemTest, AFailedWriteIsRememberedForTheEndOfTheRun) {
  // The flag outlives a single call, so it is cleared here to keep earlier failures out, and again
  // at the end so this deliberate one is not carried on.
  FileSystem::ClearWriteFailed();
  ASSERT_TRUE(FileSystem::WriteFileAtomic(dataDir() / "good", "ok"));
  EXPECT_FALSE(FileSystem::AnyWriteFailed());
  // Nothing can be created below a regular file, not even by root, so the write fails whatever
  // user runs the tests.
  const auto blocked = Write("file", "not a folder");
  EXPECT_FALSE(FileSystem::WriteFileAtomic(blocked / "below.json", "lost"));
  EXPECT_TRUE(FileSystem::AnyWriteFailed());
  ASSERT_TRUE(FileSystem::WriteFileAtomic(dataDir() / "good", "ok again"));
  EXPECT_TRUE(FileSystem::AnyWriteFailed()) << "a later good write does not undo the lost one";
  FileSystem::ClearWriteFailed();
}

TEST_F(FileSystemTest, CanWriteInSaysWhyNotAndLeavesNothingBehind) {
  std::string why;
  EXPECT_TRUE(FileSystem::CanWriteIn(dataDir() / "made" / "on demand", why)) << why;
  EXPECT_TRUE(fs::is_directory(dataDir() / "made" / "on demand"));
  // Whatever was used to try the folder must be gone again, though the folders made on the way
  // stay.
  EXPECT_TRUE(fs::is_empty(dataDir() / "made" / "on demand"));
  const auto blocked = Write("file", "not a folder");
  EXPECT_FALSE(FileSystem::CanWriteIn(blocked / "below", why));
  EXPECT_FALSE(why.empty());
}

TEST_F(FileSystemTest, FreeSideNamesNeverHitAFile) {
  const auto path = dataDir() / "prefs.json";
  const auto first = FileSystem::FreeSideName(path, "damaged");
  // Searching backwards from position 0 can match just at the start, so this is a prefix test.
  EXPECT_EQ(first.string().rfind(path.string() + ".damaged-", 0), 0u) << first;
  // FreeSideName proposes a name without creating the file. Once the test takes that name, the
  // same question must get another answer.
  Write(first.filename().string(), "kept");
  const auto second = FileSystem::FreeSideName(path, "damaged");
  EXPECT_NE(first, second);
  EXPECT_FALSE(fs::exists(second));
}

}  // namespace
