// Preferences saved in play go to the background writer. Nothing may be lost or reported saved
// when it is not: Save() after one answers for what is on disk, and a failed one is written again.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/FileSystem.h"
#include "engine/core/Prefs.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc::engine;
namespace fs = std::filesystem;

struct PrefsBackgroundSave : hc::testing::EngineTest {
  ~PrefsBackgroundSave() override {
    FileSystem::WaitForWrites();
    FileSystem::SetBeforeRenameHookForTests(nullptr);
    FileSystem::ClearWriteFailed();
  }
  // The value of `key` in the file as it is now, read past FileSystem so nothing waits first.
  int OnDisk(const std::string& key) const {
    std::ifstream in(dataDir() / "prefs.json", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto j = nlohmann::json::parse(text, nullptr, false);
    return j.is_object() && j.contains(key) && j[key].is_number_integer() ? j[key].get<int>() : -1;
  }
  // Every background write fails; those on the game's thread fail only when asked.
  void FailWrites(bool onTheGameThreadToo) {
    FileSystem::SetBeforeRenameHookForTests([game = std::this_thread::get_id(), onTheGameThreadToo] {
      return std::this_thread::get_id() == game && !onTheGameThreadToo;
    });
  }
};

TEST_F(PrefsBackgroundSave, LandsAndIsReadBackAfterARestart) {
  Prefs::SetInt("stat", 3);
  Prefs::SaveInBackground();
  FileSystem::WaitForWrites();
  EXPECT_EQ(OnDisk("stat"), 3);
  Prefs::Reload();
  EXPECT_EQ(Prefs::GetInt("stat"), 3);
}

// What the quit path and every caller of Save() rely on: true means on disk, whatever went to the
// background before.
TEST_F(PrefsBackgroundSave, SaveAfterAFailedBackgroundSaveWritesAgainAndSaysHowItWent) {
  const struct {
    const char* name;
    bool reportedFirst;  // the failure was told before the save, or the write is still on its way
    bool retryFails;
  } cases[] = {{"told first, the retry lands", true, false},
               {"still on its way, the retry lands", false, false},
               {"the retry fails too", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FileSystem::SetBeforeRenameHookForTests(nullptr);
    Prefs::SetInt("stat", 1);
    ASSERT_TRUE(Prefs::Save());
    FailWrites(c.retryFails);
    Prefs::SetInt("stat", 2);
    Prefs::SaveInBackground();
    if (c.reportedFirst) FileSystem::WaitForWrites();
    EXPECT_EQ(Prefs::Save(), !c.retryFails);
    EXPECT_EQ(OnDisk("stat"), c.retryFails ? 1 : 2) << "the last completed save is what stays";
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Preferences could not be saved to " +
                                                   (dataDir() / "prefs.json").string() +
                                                   "; the next save tries again"));
    EXPECT_TRUE(FileSystem::AnyWriteFailed());
    FileSystem::ClearWriteFailed();
  }
}

// The file is read past a write still queued for it only after that write.
TEST_F(PrefsBackgroundSave, AReloadSeesWhatWasStillOnItsWay) {
  Prefs::SetInt("stat", 5);
  Prefs::SaveInBackground();
  Prefs::Reload();
  EXPECT_EQ(Prefs::GetInt("stat"), 5);
}

}  // namespace
