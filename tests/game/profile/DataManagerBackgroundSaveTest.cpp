// The once-a-second save of a carving player goes to the background writer. It must never cost
// the frame its fsyncs, and never lose, reorder or hide a save: the way out waits for it, a later
// save at once wins over it, and a failed one is said.
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/FileSystem.h"
#include "game/profile/DataManager.h"
#include "game/profile/ProfileSerializer.h"
#include "tests/game/profile/DataManagerFixture.h"

namespace hc::profile {
namespace {

using engine::FileSystem;

class DataManagerBackgroundSaveTest : public DataManagerTest {
 protected:
  // Background profile writes wait before their rename until ReleaseSoon; those written on the
  // game's thread are let by, so a save that is not in the background shows on disk at once.
  void HoldBackgroundSaves() {
    const auto game = std::this_thread::get_id();
    FileSystem::SetBeforeRenameHookForTests([this, game, released = _release.get_future().share()] {
      if (std::this_thread::get_id() != game) released.wait();
      return !failWrites.load();
    });
  }
  // Lets the held saves go from another thread, so this one can wait for them as the game would.
  void ReleaseSoon() {
    _releaser = std::thread([this] { _release.set_value(); });
  }
  ~DataManagerBackgroundSaveTest() override {
    if (!_releaser.joinable()) ReleaseSoon();
    FileSystem::WaitForWrites();
    _releaser.join();
  }

  // What is on disk now, read past FileSystem so nothing waits for the writer first.
  GameData RawOnDisk() const {
    std::ifstream in(ProfilePath(), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return ProfileSerializer::FromFileText(text).data.value_or(GameData{});
  }

 private:
  std::promise<void> _release;
  std::thread _releaser;
};

TEST_F(DataManagerBackgroundSaveTest, TheDeferredSaveLeavesTheFrameBeforeItsFileIsWritten) {
  auto& dm = Started();
  HoldBackgroundSaves();
  dm.AddMoney(40);
  Seconds(1.1);
  // The frames went on while the save was held before its rename: it was not written by them.
  EXPECT_FALSE(dm.IsDataDirty());
  EXPECT_EQ(RawOnDisk().PlayerData.Money, 250);
  ReleaseSoon();
  dm.FlushPendingSave();
  EXPECT_EQ(RawOnDisk().PlayerData.Money, 290);
}

struct WayOut {
  const char* name;
  void (*leave)(engine::Engine&);
};

class DataManagerWayOutTest : public DataManagerBackgroundSaveTest,
                              public ::testing::WithParamInterface<WayOut> {};

TEST_P(DataManagerWayOutTest, WaitsForTheSaveOnItsWay) {
  auto& dm = Started();
  HoldBackgroundSaves();
  dm.AddMoney(7);
  Seconds(1.1);
  ReleaseSoon();
  GetParam().leave(engine());
  EXPECT_EQ(RawOnDisk().PlayerData.Money, 257) << "the way out returned before the save landed";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataManagerWayOutTest,
    ::testing::Values(WayOut{"Quit", [](engine::Engine& e) { e.Quit(); }},
                      WayOut{"Pause", [](engine::Engine& e) { e.SendApplicationPause(true); }},
                      WayOut{"FocusLost", [](engine::Engine& e) { e.SendApplicationFocus(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataManagerBackgroundSaveTest, ASaveAtOnceAfterADeferredOneIsTheOneThatStays) {
  auto& dm = Started();
  HoldBackgroundSaves();
  dm.SetIdLevel(3);
  Seconds(1.1);
  dm.SetIdLevel(4);
  ReleaseSoon();
  ASSERT_TRUE(dm.Save());
  FileSystem::WaitForWrites();
  EXPECT_EQ(RawOnDisk().PlayerData.IdLastLevel, 4) << "the older deferred save landed over the newer one";
}

TEST_F(DataManagerBackgroundSaveTest, AFailedDeferredSaveIsReportedByTheWayOut) {
  auto& dm = Started();
  FileSystem::ClearWriteFailed();
  HoldBackgroundSaves();
  failWrites = true;
  dm.AddMoney(5);
  Seconds(1.1);
  ReleaseSoon();
  engine().Quit();
  EXPECT_TRUE(FileSystem::AnyWriteFailed());
  EXPECT_TRUE(
      logs.Contains(engine::LogLevel::Error, "Profile could not be saved to " + ProfilePath().string()));
  EXPECT_EQ(RawOnDisk().PlayerData.Money, 250) << "the last completed save is what stays";
  FileSystem::ClearWriteFailed();
}

// A level won is written at once, but by the background writer, in place of the deferred save.
TEST_F(DataManagerBackgroundSaveTest, SaveSoonWritesInTheBackgroundInsteadOfTheDeferredSave) {
  auto& dm = Started();
  HoldBackgroundSaves();
  const int calls = engine().Delayed().PendingCount();
  dm.AddMoney(30);
  ASSERT_EQ(engine().Delayed().PendingCount(), calls + 1) << "a deferred save is due in a second";
  dm.SaveSoon();
  EXPECT_FALSE(dm.IsDataDirty());
  EXPECT_EQ(engine().Delayed().PendingCount(), calls) << "the deferred save would write it again";
  EXPECT_EQ(RawOnDisk().PlayerData.Money, 250) << "the frame that asked wrote the file itself";
  ReleaseSoon();
  FileSystem::WaitForWrites();
  EXPECT_EQ(RawOnDisk().PlayerData.Money, 280);
}

TEST_F(DataManagerBackgroundSaveTest, AFailedSaveSoonIsReportedAndTheLastGoodFileStays) {
  auto& dm = Started();
  FileSystem::ClearWriteFailed();
  HoldBackgroundSaves();
  failWrites = true;
  dm.AddMoney(5);
  dm.SaveSoon();
  ReleaseSoon();
  FileSystem::WaitForWrites();
  EXPECT_TRUE(FileSystem::AnyWriteFailed());
  EXPECT_TRUE(
      logs.Contains(engine::LogLevel::Error, "Profile could not be saved to " + ProfilePath().string()));
  EXPECT_EQ(RawOnDisk().PlayerData.Money, 250);
  FileSystem::ClearWriteFailed();
}

}  // namespace
}  // namespace hc::profile
