// Saves handed to the background writer: they must land in order with the newest text winning,
// be seen by every later read, move or removal of the same file, and fail as loudly as a save on
// the game's thread.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/FileSystem.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc::engine;
namespace fs = std::filesystem;

struct BackgroundWriteTest : hc::testing::EngineTest {
  ~BackgroundWriteTest() override {
    FileSystem::WaitForWrites();
    FileSystem::SetBeforeRenameHookForTests(nullptr);
    FileSystem::SetAfterWriteHook(nullptr);
    FileSystem::ClearWriteFailed();
  }
  // What is on disk now, read past FileSystem so nothing waits for the writer first.
  static std::string Raw(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  int FilesIn(const fs::path& dir) const {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(dir)) n += entry.is_regular_file();
    return n;
  }
};

TEST_F(BackgroundWriteTest, TheLastOfManyQueuedSavesIsTheOneThatStaysAndFilesLandInOrder) {
  const auto profile = dataDir() / "MainProfile.json", prefs = dataDir() / "prefs.json";
  std::vector<fs::path> landed;
  FileSystem::SetAfterWriteHook([&](const fs::path& p) { landed.push_back(p); });
  for (int i = 0; i < 50; ++i) FileSystem::WriteFileAtomicInBackground(profile, "save " + std::to_string(i));
  FileSystem::WriteFileAtomicInBackground(prefs, "prefs");
  FileSystem::WriteFileAtomicInBackground(profile, "save 50");
  FileSystem::WaitForWrites();
  EXPECT_EQ(Raw(profile), "save 50");
  EXPECT_EQ(Raw(prefs), "prefs");
  EXPECT_EQ(FilesIn(dataDir()), 2) << "no temporary file is left behind";
  ASSERT_FALSE(landed.empty());
  EXPECT_EQ(landed.back(), profile) << "the profile was asked for last, so it lands last";
  EXPECT_FALSE(FileSystem::AnyWriteFailed());
}

// Each of these follows a queued save of the same file, which must be on disk first: otherwise a
// read sees the old profile, a deleted profile comes back, or a rename moves the old text.
TEST_F(BackgroundWriteTest, WhatFollowsAQueuedSaveOfTheSameFileSeesIt) {
  const auto path = dataDir() / "MainProfile.json";
  const struct {
    const char* name;
    void (*after)(const fs::path& path);
    const char* onDisk;  // nullptr: no file
  } cases[] = {
      {"write at once", [](const fs::path& p) { ASSERT_TRUE(FileSystem::WriteFileAtomic(p, "at once")); },
       "at once"},
      {"read", [](const fs::path& p) { EXPECT_EQ(FileSystem::ReadFile(p).value_or(""), "queued"); },
       "queued"},
      {"exists", [](const fs::path& p) { EXPECT_TRUE(FileSystem::Exists(p)); }, "queued"},
      {"remove", [](const fs::path& p) { EXPECT_TRUE(FileSystem::Remove(p)); }, nullptr},
      {"rename", [](const fs::path& p) { EXPECT_TRUE(FileSystem::Rename(p, p.string() + ".kept")); },
       nullptr},
  };
  for (const auto& c : cases) {
    fs::remove(path);
    fs::remove(path.string() + ".kept");
    FileSystem::WriteFileAtomicInBackground(path, "queued");
    c.after(path);
    FileSystem::WaitForWrites();
    if (c.onDisk)
      EXPECT_EQ(Raw(path), c.onDisk) << c.name;
    else
      EXPECT_FALSE(fs::exists(path)) << c.name;
  }
  EXPECT_EQ(Raw(path.string() + ".kept"), "queued") << "the rename moved the queued text";
}

TEST_F(BackgroundWriteTest, AFailedBackgroundSaveKeepsTheOldFileAndIsReportedOnTheGameThread) {
  const auto path = dataDir() / "MainProfile.json";
  ASSERT_TRUE(FileSystem::WriteFileAtomic(path, "old"));
  FileSystem::ClearWriteFailed();
  const auto game = std::this_thread::get_id();
  struct Told {
    bool landed = true;
    bool onGameThread = false;
    int times = 0;
  } told;
  auto done = [&](bool landed) {
    told.landed = landed;
    told.onGameThread = std::this_thread::get_id() == game;
    ++told.times;
  };
  // A kill between the write and the rename: the hook stops it there.
  FileSystem::SetBeforeRenameHookForTests([] { return false; });
  FileSystem::WriteFileAtomicInBackground(path, "never lands", done);
  FileSystem::WaitForWrites();
  FileSystem::SetBeforeRenameHookForTests(nullptr);
  EXPECT_TRUE(FileSystem::AnyWriteFailed());
  EXPECT_EQ(told.times, 1);
  EXPECT_FALSE(told.landed);
  EXPECT_TRUE(told.onGameThread);
  EXPECT_EQ(Raw(path), "old");
  EXPECT_EQ(FilesIn(dataDir()), 1) << "no temporary file is left behind";

  // A write that cannot even start is said in the log, from the game's thread.
  FileSystem::ClearWriteFailed();
  const auto blocker = dataDir() / "blocker";
  ASSERT_TRUE(FileSystem::WriteFileAtomic(blocker, "a file, not a folder"));
  FileSystem::WriteFileAtomicInBackground(blocker / "x.json", "cannot open", done);
  FileSystem::WaitForWrites();
  EXPECT_TRUE(FileSystem::AnyWriteFailed());
  EXPECT_EQ(told.times, 2);
  EXPECT_FALSE(told.landed);
  EXPECT_TRUE(logs.Contains(LogLevel::Error,
                            "Couldn't write " + (blocker / "x.json").string() + ": Not a directory"));
}

// A queued save that a newer one replaced never runs; whoever waited on it hears from the newer.
TEST_F(BackgroundWriteTest, ASupersededSaveTellsItsCallerWhenTheNewerOneLands) {
  const auto path = dataDir() / "MainProfile.json";
  std::promise<void> held, release;
  std::atomic<int> renames{0};
  const auto game = std::this_thread::get_id();
  FileSystem::SetBeforeRenameHookForTests([&, first = true]() mutable {
    if (std::exchange(first, false)) {
      held.set_value();
      // Held only where it cannot hold this thread up: a save written at once just goes on.
      if (std::this_thread::get_id() != game) release.get_future().wait();
    }
    ++renames;
    return true;
  });
  std::vector<std::string> told;
  FileSystem::WriteFileAtomicInBackground(path, "first",
                                          [&](bool landed) { told.push_back(landed ? "1" : "-1"); });
  held.get_future().wait();  // the writer is inside the first save; the next two wait behind it
  FileSystem::WriteFileAtomicInBackground(path, "second",
                                          [&](bool landed) { told.push_back(landed ? "2" : "-2"); });
  FileSystem::WriteFileAtomicInBackground(path, "third",
                                          [&](bool landed) { told.push_back(landed ? "3" : "-3"); });
  std::thread releaser([&] { release.set_value(); });
  FileSystem::WaitForWrites();
  releaser.join();
  EXPECT_EQ(Raw(path), "third");
  EXPECT_EQ(renames.load(), 2) << "the second save was replaced before it started";
  EXPECT_EQ(told, (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(BackgroundWriteTest, WaitForWritesReturnsOnlyOnceTheSaveIsOnDisk) {
  const auto path = dataDir() / "MainProfile.json";
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  const auto game = std::this_thread::get_id();
  FileSystem::SetBeforeRenameHookForTests([released, game] {
    if (std::this_thread::get_id() != game) released.wait();
    return true;
  });
  FileSystem::WriteFileAtomicInBackground(path, "saved");
  EXPECT_FALSE(fs::exists(path)) << "held before its rename";
  std::thread releaser([&] { release.set_value(); });
  FileSystem::WaitForWrites();
  EXPECT_EQ(Raw(path), "saved");
  releaser.join();
}

}  // namespace
