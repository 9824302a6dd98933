#pragma once
// A location the player unlocks by winning: its pictures (content names of PNGs) and the wins it
// needs, counted from the previous unlock (0: open from the start).
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/profile/TypeVisualEnum.h"

namespace hc::carving {

struct LocationUnlockData {
  static constexpr int kMaxCountToUnlock = 1000;

  profile::TypeVisualEnum _typeVisual = profile::TypeVisualEnum::Visual1;
  std::string _locationSprite;
  int _countToUnlock = 0;
  std::string _wallpaperShopImage;
  std::string _wallpaperLockIcon;
  std::string _wallpaperUnlockIcon;

  profile::TypeVisualEnum TypeVisual() const { return _typeVisual; }
  const std::string& LocationSprite() const { return _locationSprite; }
  int CountToUnlock() const { return _countToUnlock; }
  const std::string& WallpaperShopImage() const { return _wallpaperShopImage; }
  const std::string& WallpaperLockIcon() const { return _wallpaperLockIcon; }
  const std::string& WallpaperUnlockIcon() const { return _wallpaperUnlockIcon; }
};

// False (logged) for a record without a location the profile can hold.
bool FromJson(const nlohmann::json& j, LocationUnlockData& out);

}  // namespace hc::carving
