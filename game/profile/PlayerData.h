/*
 * Holds saved progress as one aggregate whose initial values already form a usable new profile, so
 * a field the reader skips still has a meaning. Visit hands each field to the visitor by key, with
 * a range for bounded numbers; the writer ignores that range and the reader clamps to it. Self is
 * const when writing and mutable when reading, so one list serves both.
 */
#pragma once
// All progress of the player.
#include <cstdint>
#include <limits>
#include <vector>

#include "game/profile/AchievementNames.h"
#include "game/profile/CookieSkinData.h"
#include "game/profile/SaveBattleModeData.h"
#include "game/profile/SaveChristmasModeData.h"
#include "game/profile/SaveDailyRewardData.h"
#include "game/profile/SaveHalloweenModeData.h"
#include "game/profile/SaveLocationData.h"
#include "game/profile/SaveModeGameData.h"
#include "game/profile/SaveStickerModeData.h"
#include "game/profile/SkinData.h"
#include "game/profile/TypeMiniGameEnum.h"
#include "game/profile/TypeToolEnum.h"
#include "game/profile/UpgradeData.h"
#include "game/profile/ValueRange.h"

namespace hc::profile {

struct PlayerData {
  static constexpr auto kMoney = ValueRange<std::int64_t>::NonNegative();
  static constexpr auto kLevelCount = ValueRange<int>::NonNegative();
  // Levels left until the next mini-game: set back to this by a won mini-game, and every won
  // level counts it down with no floor.
  static constexpr int kLevelsToMiniGame = 3;
  // The lower end stays open for that countdown: a stored -4 loads unchanged, while 7 becomes 3
  // and is reported.
  static constexpr ValueRange<int> kCountToMiniGame{std::numeric_limits<int>::min(), kLevelsToMiniGame};
  static constexpr ValueRange<int> kUnlockToolAds{0, 5};
  static constexpr ValueRange<int> kCounterToCardBonus{0, 100};

  bool adsDisabled = false;
  // A stored -5 becomes 0; an integer too big for 64 signed bits is refused, not clamped.
  std::int64_t Money = 0;
  int IdLastLevel = 0;
  int IdLastMiniGameLevel = 0;
  int CountToMiniGame = kLevelsToMiniGame;
  TypeMiniGameEnum CurrentMiniGameEnum = TypeMiniGameEnum::TugWar;
  TypeToolEnum CurrentTypeTool = TypeToolEnum::Tool1;
  // A stored list replaces this one whole, so an empty stored list removes Tool1 too.
  std::vector<TypeToolEnum> UnlockTools{TypeToolEnum::Tool1};
  int UnlockToolAds = 0;
  std::vector<UpgradeData> UpgradeDatas;
  std::vector<AchievementNames> GetAchievement;
  // The qualifier is needed because the member's name hides the type's name inside the struct.
  profile::SkinData SkinData;
  profile::CookieSkinData CookieSkinData;
  int CounterToCardBonus = 3;
  SaveHalloweenModeData HalloweenModeData;
  SaveChristmasModeData ChristmasModeData;
  SaveLocationData LocationData;
  SaveModeGameData ModeGameData;
  SaveBattleModeData BattleModeData;
  SaveStickerModeData StickerModeData;
  SaveDailyRewardData DailyRewardData;

  // A new member joins this comparison by itself, but is neither saved nor loaded until Visit
  // lists it.
  bool operator==(const PlayerData&) const = default;

  // The stored fields, once each, in file order; the reader and the writer both walk this list.
  template <class Self, class Visitor>
  static void Visit(Self& self, Visitor& v) {
    // Fields are found by key, so renaming one makes older files fall back to its default.
    v("adsDisabled", self.adsDisabled);
    v("Money", self.Money, kMoney);
    v("IdLastLevel", self.IdLastLevel, kLevelCount);
    v("IdLastMiniGameLevel", self.IdLastMiniGameLevel, kLevelCount);
    v("CountToMiniGame", self.CountToMiniGame, kCountToMiniGame);
    v("CurrentMiniGameEnum", self.CurrentMiniGameEnum);
    v("CurrentTypeTool", self.CurrentTypeTool);
    // An unknown tool number is dropped alone; an entry of the wrong type refuses the list and
    // keeps the default.
    v("UnlockTools", self.UnlockTools);
    v("UnlockToolAds", self.UnlockToolAds, kUnlockToolAds);
    v("UpgradeDatas", self.UpgradeDatas);
    v("GetAchievement", self.GetAchievement);
    v("SkinData", self.SkinData);
    v("CookieSkinData", self.CookieSkinData);
    v("CounterToCardBonus", self.CounterToCardBonus, kCounterToCardBonus);
    v("HalloweenModeData", self.HalloweenModeData);
    v("ChristmasModeData", self.ChristmasModeData);
    v("LocationData", self.LocationData);
    v("ModeGameData", self.ModeGameData);
    v("BattleModeData", self.BattleModeData);
    v("StickerModeData", self.StickerModeData);
    v("DailyRewardData", self.DailyRewardData);
  }
};

}  // namespace hc::profile
