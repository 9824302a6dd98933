/*
 * Builds one fixed, heavy profile and times writing it out through the data manager and reading it
 * back. Fill is kept apart from the timing so that other benchmarks can start from the same data,
 * and BM_ProfileSaveLoad calls it once before its loop. Both functions are inline so that several
 * sources can include them, and each source registers the benchmark itself.
 */
#pragma once
// The profile save + load benchmark, shared by the benchmarks that measure against it in their
// own run (the creator's icon is one).
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "game/profile/DataManager.h"

namespace hc::bench {

using namespace hc::profile;

// A long-played profile: every list filled, a dozen made cookies with their icons.
inline void Fill(GameData& d) {
  auto& p = d.PlayerData;
  p.Money = 1234567;
  p.IdLastLevel = 480;
  for (int i = 1; i < 15; ++i) p.UnlockTools.push_back(static_cast<TypeToolEnum>(i));
  p.UpgradeDatas = {UpgradeData(TypeUpgradeEnum::ChanceError, 5), UpgradeData(TypeUpgradeEnum::Money, 7)};
  for (int i = 0; i < 10; ++i) p.GetAchievement.push_back(static_cast<AchievementNames>(i));
  for (int i = 1; i < 9; ++i) p.SkinData.UnlockSkins.push_back(static_cast<TypeSkinEnum>(i));
  for (int i = 1; i < 9; ++i)
    p.CookieSkinData.UnlockCookieSkins.push_back(static_cast<TypeCookieSkinEnum>(i));
  for (int i = 2; i <= 10; ++i) p.LocationData.UnlockTypeVisual.push_back(static_cast<TypeVisualEnum>(i));
  p.BattleModeData.NickName = "Honeybee";
  for (int i = 0; i < 25; ++i) p.StickerModeData.IdUnlockStickerList.push_back(i);
  auto& c = d.CreateData.CookieCreateData;
  // Each cookie carries 12000 characters in place of an icon, so the twelve add 144000 characters
  // and dominate the text being saved.
  for (int i = 0; i < 12; ++i)
    c.CreateCookieDataset.push_back({static_cast<TypeBaseCookieEnum>(i),
                                     static_cast<TypeMainBackCookieEnum>(i % 16),
                                     static_cast<TypeCenterBackCookieEnum>(i % 17), std::string(12000, 'Q')});
  for (int i = 0; i < 50; ++i) c.UnlockBaseCookieList.push_back(static_cast<TypeBaseCookieEnum>(i));
  // Has to follow the loop above, since front() on an empty list is undefined.
  c.LastPlayCreateCookieData = c.CreateCookieDataset.front();
}

inline void BM_ProfileSaveLoad(benchmark::State& state) {
  hc::engine::Log::SetEcho(false);
  hc::engine::Log::SetEnabled(false);
  // The process id in the name keeps two runs at the same time from sharing a directory, which is
  // removed at the end.
  const auto dir =
      std::filesystem::temp_directory_path() / ("hc-bench-profile-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  hc::engine::FileSystem::SetDataDir(dir);
  auto engine = std::make_unique<hc::engine::Engine>();
  auto& dm = DataManager::Instance();
  dm.Init("MainProfile", false, nullptr, "EN");
  // Fill appends to most lists, so it runs once, after Init and outside the loop; calling it per
  // iteration would grow the profile as the timing went on.
  Fill(dm.GetCurrentData());
  for (auto _ : state) {
    dm.Save();
    dm.Load();
    benchmark::DoNotOptimize(dm.Money());
  }
  // Read before the directory is removed, because file_size throws when the file is gone.
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(dm.FilePath()));
  engine.reset();
  std::filesystem::remove_all(dir);
}

}  // namespace hc::bench
