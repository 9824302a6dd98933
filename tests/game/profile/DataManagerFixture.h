#pragma once
// The data manager on a fresh engine: the profile's writes are counted (and can be made to fail),
// the default profile has authored start money so "default" is visible.
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/FileSystem.h"
#include "game/profile/DataManager.h"
#include "game/profile/ProfileSerializer.h"
#include "tests/support/EngineTest.h"

namespace hc::profile {

// Profile writes counted by the writing thread. Reading the count first waits for the writes
// already asked for, so a deferred save counts in the frame that asked for it.
class WriteCount {
 public:
  operator int() const {
    engine::FileSystem::WaitForWrites();
    return _count.load();
  }
  WriteCount& operator=(int count) {
    engine::FileSystem::WaitForWrites();
    _count = count;
    return *this;
  }
  void Add() { ++_count; }

 private:
  std::atomic<int> _count{0};
};

class DataManagerTest : public hc::testing::EngineTest {
 protected:
  DataManagerTest() {
    // Only profile writes count: the temporary file beside the profile tells them from prefs.
    engine::FileSystem::SetBeforeRenameHookForTests([this] {
      bool profile = false;
      for (const auto& e : std::filesystem::directory_iterator(dataDir()))
        profile |= e.path().filename().string().rfind("MainProfile.json.tmp", 0) == 0;
      if (!profile) return true;
      writes.Add();
      return !failWrites.load();
    });
  }
  ~DataManagerTest() override {
    engine::FileSystem::WaitForWrites();
    engine::FileSystem::SetBeforeRenameHookForTests(nullptr);
  }

  // The manager after its first frame, when the profile has been read (or made).
  DataManager& Started(const std::string& language = "EN") {
    auto profile = std::make_shared<DefaultProfile>();
    profile->profileData.PlayerData.Money = 250;  // authored start money, so "default" is visible
    auto& dm = DataManager::Instance();
    dm.Init("MainProfile", false, profile, language);
    Frames(1);
    return dm;
  }
  std::filesystem::path ProfilePath() const { return dataDir() / "MainProfile.json"; }
  GameData OnDisk() const {
    const auto text = engine::FileSystem::ReadFile(ProfilePath());
    EXPECT_TRUE(text.has_value());
    auto result = ProfileSerializer::FromFileText(text.value_or(""));
    EXPECT_TRUE(result.data.has_value());
    return result.data.value_or(GameData{});
  }
  void WriteRaw(const std::string& text) {
    failWrites = false;
    ASSERT_TRUE(engine::FileSystem::WriteFileAtomic(ProfilePath(), text));
    writes = 0;
  }
  std::vector<std::filesystem::path> KeptFiles(const std::string& marker) const {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(dataDir()))
      if (e.path().filename().string().find(marker) != std::string::npos) out.push_back(e.path());
    return out;
  }

  // Log entries with `part` anywhere in their text.
  int LogsWith(std::string_view part) const {
    int n = 0;
    for (const auto& e : logs.Entries()) n += e.text.find(part) != std::string::npos;
    return n;
  }

  WriteCount writes;
  std::atomic<bool> failWrites{false};
};

}  // namespace hc::profile
